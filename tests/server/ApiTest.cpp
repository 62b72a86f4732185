/*
 * Drives a running game server over HTTP and checks its answers about accounts, leaderboards,
 * player profiles, saved games and achievements. Tests that need players sign up new ones under
 * fresh display names, so they share one server without meeting each other's rows. Requests go
 * through clients that carry a session token, and the checks read the status, the error code and
 * the JSON body of the reply. Steps inside a test build on each other: versions, best scores and
 * unlock times are those left by the requests before them.
 */
#include <gtest/gtest.h>

#include "tests/server/Players.h"

namespace server::testing {
namespace {

using nlohmann::json;

TEST(Accounts, SignInGivesANewTokenAndSignOutEndsIt) {
    Player p = NewPlayer("Signer");
    HttpServicesClient& c = *p;
    EXPECT_EQ(c.Get(HttpServicesClient::CurrentSessionPath()).body.value("displayName", ""), p.name);

    // A second client without a token, so the sign-in below opens a second session while c keeps
    // the first.
    auto other = NewClient();
    HttpReply wrong = other->Post(HttpServicesClient::SessionsPath(),
                                  {{"displayName", p.name}, {"password", "not it at all"}});
    EXPECT_EQ(wrong.httpStatus, 401);
    EXPECT_EQ(wrong.code, "bad_credentials");
    HttpReply right =
        other->Post(HttpServicesClient::SessionsPath(), {{"displayName", p.name}, {"password", p.password}});
    ASSERT_EQ(right.httpStatus, 200);
    EXPECT_EQ(right.body["playerId"], p.playerId);
    EXPECT_NE(right.body["token"], c.token());

    // The name is still held by the account made at the top, so signing up with it again is a
    // conflict whatever the password.
    HttpReply taken = other->Post(HttpServicesClient::AccountsPath(),
                                  {{"displayName", p.name}, {"password", "another one"}});
    EXPECT_EQ(taken.httpStatus, 409);
    EXPECT_EQ(taken.code, "name_taken");

    EXPECT_TRUE(c.Delete(HttpServicesClient::CurrentSessionPath()).ok());
    EXPECT_EQ(c.Get(HttpServicesClient::CurrentSessionPath()).code, "unauthorized");
    other->SetToken(right.body["token"]);
    EXPECT_TRUE(other->Get(HttpServicesClient::CurrentSessionPath()).ok())
        << "only the token signed out ends";
}

TEST(Accounts, RefuseBadNamesAndPasswordsWithTheirCode) {
    auto c = NewClient();
    // One value is wrong in each row: an empty name, 33 characters where 32 is the most, a leading
    // space, and a password of 7 characters where 8 is the least. The last row takes a unique
    // name, so that a taken name cannot be what is refused.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"", "long enough", "bad_name"},
        {std::string(33, 'n'), "long enough", "bad_name"},
        {" Edge", "long enough", "bad_name"},
        {UniqueName("Short"), "seven", "bad_password"},
    };
    for (const auto& [name, password, code] : cases) {
        HttpReply r =
            c->Post(HttpServicesClient::AccountsPath(), {{"displayName", name}, {"password", password}});
        EXPECT_EQ(r.httpStatus, 400) << name;
        EXPECT_EQ(r.code, code) << name;
    }
}

TEST(Leaderboards, KeepEachPlayersSmallestScoreAndRankTiesTogether) {
    // The random name keeps scores of earlier runs off this board; the sizes and ranks below hold
    // only if it starts empty.
    const std::string board = "board" + std::to_string(std::random_device{}() % 1000000);
    const std::string path = HttpServicesClient::ScoresPath(board);
    Player a = NewPlayer("A"), b = NewPlayer("B"), c = NewPlayer("C"), d = NewPlayer("D");
    auto post = [&](Player& p, int64_t score) { return p->Post(path, {{"score", score}}); };
    EXPECT_EQ(post(a, 500003600).body["best"], 500003600);
    EXPECT_EQ(post(a, 510000000).body["best"], 500003600) << "a worse score leaves the best";
    EXPECT_EQ(post(a, 490000100).body["best"], 490000100) << "a smaller score is better";
    post(b, 490000100);  // ties with a
    post(c, 520000000);
    // Both negative posts are refused, one checked by its code and one by its status. d therefore
    // has no entry, and the page below holds 3 scores, not 4.
    EXPECT_EQ(post(d, -404).code, "not_postable");
    EXPECT_EQ(post(d, -1).httpStatus, 422);

    HttpReply page = c->Get(path + "?limit=50");
    ASSERT_TRUE(page.ok());
    ASSERT_EQ(page.body["scores"].size(), 3u);
    const auto& s = page.body["scores"];
    // a and b share rank 1 at 490000100, so c at 520000000 gets rank 3 and no one has rank 2.
    EXPECT_EQ(s[0]["rank"], 1);
    EXPECT_EQ(s[1]["rank"], 1);
    EXPECT_EQ(s[2]["rank"], 3);
    EXPECT_EQ(s[2]["playerId"], c.playerId);
    // The server chose the ids of a and b, so the test cannot know which comes first and checks
    // only that the smaller id does.
    EXPECT_LT(s[0]["playerId"].get<std::string>(), s[1]["playerId"].get<std::string>())
        << "ties by player id";
    EXPECT_EQ(page.body["player"]["rank"], 3);

    // The player's own entry comes with a page that does not reach it.
    HttpReply top = c->Get(path + "?limit=1");
    EXPECT_EQ(top.body["scores"].size(), 1u);
    EXPECT_EQ(top.body["player"]["rank"], 3);
    EXPECT_EQ(top.body["player"]["value"], 520000000);
    EXPECT_TRUE(d->Get(path).body["player"].is_null()) << "no score, no entry";
    EXPECT_EQ(d->Get(path + "?limit=0").code, "bad_request");
}

TEST(Players, ProfilesGiveDisplayNamesOfKnownIds) {
    Player a = NewPlayer("Named"), b = NewPlayer("Other");
    HttpReply r =
        a->Get(HttpServicesClient::PlayersPath() + "?ids=" + a.playerId + "," + b.playerId + ",pnobody");
    ASSERT_TRUE(r.ok());
    std::map<std::string, std::string> names;
    // Collected in a map because the order of the players in the answer does not matter. Two
    // entries are expected for three ids: the unknown one is left out and does not fail the
    // request.
    for (const json& p : r.body["players"]) names[p["playerId"]] = p["displayName"];
    EXPECT_EQ(names, (std::map<std::string, std::string>{{a.playerId, a.name}, {b.playerId, b.name}}));
}

TEST(SavedGames, CountVersionsAndRefuseAStaleCommitWithTheCurrentOne) {
    Player p = NewPlayer("Saver");
    const std::string path = HttpServicesClient::SavedGamePath(p.playerId, "STAGE_INFO_PACKAGE_2");
    // A saved game that was never committed reads as version 0 with empty bytes, not as an error,
    // so the first commit can name 0 as its base.
    HttpReply never = p->Get(path);
    EXPECT_EQ(never.body["version"], 0);
    EXPECT_EQ(never.body["bytes"], "");
    // Commits base64 bytes on top of the version the caller believes to be current; an accepted
    // commit answers with base + 1.
    auto commit = [&](int64_t base, const std::string& bytes) {
        return p->Put(path, {{"baseVersion", base},
                             {"bytes", bytes},
                             {"description", "Saved game at noon"},
                             {"playedSeconds", 12.5}});
    };
    EXPECT_EQ(commit(0, "AQID").body["version"], 1);
    EXPECT_EQ(commit(1, "BAUG").body["version"], 2);
    // The base is 1 while the server holds 2, so these bytes are refused. The answer brings the
    // current version and bytes along, which lets a client merge without another read.
    HttpReply stale = commit(1, "BwgJ");
    EXPECT_EQ(stale.httpStatus, 409);
    EXPECT_EQ(stale.code, "stale_version");
    EXPECT_EQ(stale.body["current"]["version"], 2);
    EXPECT_EQ(stale.body["current"]["bytes"], "BAUG");
    HttpReply now = p->Get(path);
    EXPECT_EQ(now.body["bytes"], "BAUG");
    EXPECT_EQ(now.body["description"], "Saved game at noon");
    EXPECT_EQ(now.body["playedSeconds"], 12.5);
    // Base 2 is current here, so the refusal can only come from the bytes.
    EXPECT_EQ(commit(2, "not base64!").code, "bad_request");
}

TEST(Achievements, KeepTheirFirstUnlockTime) {
    Player p = NewPlayer("Achiever");
    const std::string path = HttpServicesClient::AchievementPath(p.playerId, "CgkIq0000000000A");
    HttpReply first = p->Put(path, json::object());
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(first.body["newlyUnlocked"]);
    // Unlocking can be repeated: the second answer is not newly unlocked and still gives the time
    // of the first.
    HttpReply again = p->Put(path, json::object());
    EXPECT_FALSE(again.body["newlyUnlocked"]);
    EXPECT_EQ(again.body["unlockedAt"], first.body["unlockedAt"]);
    HttpReply list = p->Get(HttpServicesClient::AchievementsPath(p.playerId));
    ASSERT_EQ(list.body["achievements"].size(), 1u);
    EXPECT_EQ(list.body["achievements"][0]["achievementId"], "CgkIq0000000000A");
    EXPECT_GT(list.body["achievements"][0]["unlockedAt"].get<int64_t>(), 1700000000);
}

}  // namespace
}  // namespace server::testing
