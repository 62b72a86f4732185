/*
 * Sends a running server requests that it has to refuse and checks the status, the code and the
 * wording of each answer. The victim's rows are read straight from the database before and after,
 * so a change that the answers do not show is still noticed. The cases are a table of lambdas that
 * run in order and share players and clients, so a row may depend on what an earlier one did. The
 * burst comes last, as it uses up its player's allowance.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>

#include "server/Credentials.h"
#include "tests/server/Players.h"
#include "tests/support/FreshDatabase.h"

namespace server::testing {
namespace {

using nlohmann::json;

// A raw request, for bodies that are not JSON at all.
HttpReply Raw(const std::string& method, const std::string& path, const std::string& token,
              const std::string& body) {
    httplib::Client http(engine::testing::FindRunningServices().url);
    httplib::Headers headers{{"Authorization", "Bearer " + token}};
    // A method other than PUT is sent as a POST.
    httplib::Result r = method == "PUT" ? http.Put(path, headers, body, "application/json")
                                        : http.Post(path, headers, body, "application/json");
    // When no answer arrives at all, this goes back as it was constructed, without a status from
    // the server.
    HttpReply reply;
    if (!r)
        return reply;
    reply.httpStatus = r->status;
    // With exceptions turned off, a body that is not JSON parses to a discarded value. is_object
    // is then false, and the code is left alone.
    reply.body = json::parse(r->body, nullptr, false);
    if (reply.body.is_object() && reply.body.contains("error"))
        reply.code = reply.body["error"].value("code", "");
    return reply;
}

// What the victim owns, as the database holds it.
std::string Holdings(const std::string& playerId) {
    auto db = ServicesDatabase();
    // The tables refer to the account's internal id, not to the player id that clients see, so it
    // is looked up first.
    const std::string id = db->Exec("SELECT id FROM accounts WHERE player_id = $1", {playerId}).Text(0, 0);
    auto list = [&](const std::string& sql) {
        PgResult r = db->Exec(sql, {id});
        std::string text;
        for (int i = 0; i < r.Rows(); ++i) text += r.Text(i, 0) + ";";
        return text;
    };
    // One string, so that a single comparison covers all of it; a save appears as its name, its
    // version and its bytes in hex. The account count is reduced to whether there are any, because
    // other tests add accounts to the same database.
    return "saves " +
           list(
               "SELECT name || ' v' || version || ' ' || encode(bytes, 'hex') FROM saved_games "
               "WHERE account_id = $1 ORDER BY name") +
           " scores " + list("SELECT leaderboard || '=' || value FROM scores WHERE account_id = $1") +
           " achievements " + list("SELECT achievement FROM achievements WHERE account_id = $1") +
           " accounts " + std::to_string(db->Exec("SELECT count(*) FROM accounts").Int(0, 0) > 0);
}

// One row of the table: what names the case in failure messages, send makes the request when the
// loop reaches the row, and status and code are the expected refusal.
struct Attack {
    const char* what;
    std::function<HttpReply()> send;
    int status;
    const char* code;
};

// Each refused with its code and a plain message, and the victim's data unchanged after all of them.
TEST(Security, RefusesEachAttackWithItsCodeAndChangesNothing) {
    Player victim = NewPlayer("Victim");
    Player attacker = NewPlayer("Attacker");
    Player expired = NewPlayer("Expired");
    const std::string save = HttpServicesClient::SavedGamePath(victim.playerId, "STAGE_INFO_PACKAGE_2");
    // Builds a commit body. The rows refused for the account or for the size use the current base
    // 2, so a stale version cannot be what stops them.
    auto commit = [](int64_t base, const std::string& bytes) {
        return json{{"baseVersion", base}, {"bytes", bytes}, {"description", "d"}, {"playedSeconds", 1.0}};
    };
    // Two commits bring the save to version 2, which makes base 1 stale and base 2 current in the
    // rows below.
    ASSERT_TRUE(victim->Put(save, commit(0, "AAAA")).ok());
    ASSERT_TRUE(victim->Put(save, commit(1, "AQID")).ok());
    // Sessions are stored under a hash of the token, so the row is found by hashing the client's
    // own token. Moving the expiry one second into the past ends the session without waiting.
    ServicesDatabase()->Exec(
        "UPDATE sessions SET expires_at = now() - interval '1 second' WHERE token_hash = $1",
        {ByteaParam(TokenHash(expired->token()))});
    const std::string before = Holdings(victim.playerId);
    auto stranger = NewClient();

    // Nothing is sent while the table is built. The lambdas capture by reference and run in the
    // loop below, so order matters: the stranger must make its request without a token before the
    // second row gives it a wrong one.
    const std::vector<Attack> attacks = {
        {"no token", [&] { return stranger->Get(save); }, 401, "unauthorized"},
        {"a wrong token",
         [&] {
             stranger->SetToken(std::string(43, 'A'));
             return stranger->Get(save);
         },
         401, "unauthorized"},
        {"an expired token", [&] { return expired->Get(HttpServicesClient::CurrentSessionPath()); }, 401,
         "unauthorized"},
        {"reading another account's saved game", [&] { return attacker->Get(save); }, 403, "forbidden"},
        {"writing another account's saved game", [&] { return attacker->Put(save, commit(2, "BBBB")); }, 403,
         "forbidden"},
        {"unlocking another account's achievement",
         [&] {
             return attacker->Put(HttpServicesClient::AchievementPath(victim.playerId, "CgkIq0000000000A"),
                                  json::object());
         },
         403, "forbidden"},
        {"a SQL-looking saved game name",
         [&] {
             return victim->Get(
                 HttpServicesClient::SavedGamePath(victim.playerId, "x'; DROP TABLE saved_games;--"));
         },
         400, "bad_name"},
        {"a SQL-looking display name",
         [&] {
             return stranger->Post(HttpServicesClient::SessionsPath(),
                                   {{"displayName", "x' OR '1'='1"}, {"password", "' OR '1'='1"}});
         },
         401, "bad_credentials"},
        {"an oversized body", [&] { return victim->Put(save, commit(2, std::string(300 * 1024, 'A'))); }, 413,
         "body_too_large"},
        {"malformed JSON", [&] { return Raw("PUT", save, victim->token(), "{\"baseVersion\": 2,"); }, 400,
         "bad_json"},
        {"a body of the wrong shape", [&] { return Raw("PUT", save, victim->token(), "[2]"); }, 400,
         "bad_json"},
        {"a replayed stale commit", [&] { return victim->Put(save, commit(1, "BBBB")); }, 409,
         "stale_version"},
        {"a burst past the rate limit",
         [&] {
             // Stops at the first 429 or after 40 requests. The session is valid, so only the pace
             // can be refused; 40 has to stay above the server's burst plus what refills while the
             // loop runs.
             HttpReply last;
             for (int i = 0; i < 40 && last.httpStatus != 429; ++i)
                 last = attacker->Get(HttpServicesClient::CurrentSessionPath());
             return last;
         },
         429, "rate_limited"},
    };
    for (const Attack& attack : attacks) {
        const HttpReply reply = attack.send();
        EXPECT_EQ(reply.httpStatus, attack.status) << attack.what << ": " << reply.body.dump();
        EXPECT_EQ(reply.code, attack.code) << attack.what;
        // A body that is not an object gives an empty message and so fails the next check, with
        // the case named.
        const std::string message = reply.body.is_object() ? reply.body["error"].value("message", "") : "";
        EXPECT_FALSE(message.empty()) << attack.what;
        // Words of SQL, of database errors or of C++ names in a message would mean that internal
        // error text reached the client.
        for (const char* inside : {"SELECT", "INSERT", "UPDATE", "syntax", "ERROR:", "pq", "::"})
            EXPECT_EQ(message.find(inside), std::string::npos) << attack.what << ": " << message;
    }
    EXPECT_EQ(Holdings(victim.playerId), before);
    // Still the version from the two commits at the top. That this read succeeds also shows that
    // the burst did not use up the victim's allowance.
    EXPECT_EQ(victim->Get(save).body["version"], 2);
}

}  // namespace
}  // namespace server::testing
