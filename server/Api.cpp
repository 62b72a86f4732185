/*
 * Answers HTTP requests with JSON by way of the store. Mount binds the member handlers to routes
 * through Answer, so a handler refuses by throwing ApiError from any depth and Answer writes the
 * error body. Handlers that need a token start with Authorize, which yields a leased connection
 * and the session; they then check names and body, call the store and Send the result.
 * CreateAccount and SignIn have no token yet, so they lease connections themselves and give them
 * back around the slow password hash. Requests share the pool, the hasher and the two rate
 * limiters.
 */
#include "server/Api.h"

#include <httplib.h>

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "game/services/WireBase64.h"
#include "server/ApiError.h"
#include "server/Names.h"
#include "server/ServiceStore.h"

namespace server {

namespace {

using json = nlohmann::json;

const char* JSON_TYPE = "application/json";

// dump() throws on a string that is not UTF-8, so text must be checked before it is put in a body;
// inside a handler such a throw ends as a 500 from Answer.
void Send(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), JSON_TYPE);
}

json ErrorBody(const std::string& code, const std::string& message) {
    return {{"error", {{"code", code}, {"message", message}}}};
}

// The JSON object of a request's body.
json ParseBody(const httplib::Request& req) {
    // With exceptions off, a syntax error comes back as a discarded value, which becomes a 400
    // here instead of the 500 Answer gives an unknown exception.
    json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded())
        throw ApiError(400, "bad_json", "The body is not JSON");
    // An array or a bare number is valid JSON but has no keys, so it is refused before Field looks
    // one up.
    if (!body.is_object())
        throw ApiError(400, "bad_json", "The body is not a JSON object");
    return body;
}

// The result points into `body`, so it must not outlive it; the typed readers below copy the value
// out before they return.
const json& Field(const json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end())
        throw ApiError(400, "bad_request", std::string("The body has no \"") + key + "\"");
    return *it;
}

std::string TextField(const json& body, const char* key) {
    const json& value = Field(body, key);
    if (!value.is_string())
        throw ApiError(400, "bad_request", std::string("\"") + key + "\" is not text");
    return value.get<std::string>();
}

int64_t IntegerField(const json& body, const char* key) {
    const json& value = Field(body, key);
    // The parser keeps non-negative numbers as unsigned, and one above INT64_MAX would turn
    // negative in the conversion: 9223372036854775808 is refused here instead of becoming the
    // lowest int64_t. A number written as 3.0 is floating point and is refused too.
    if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX))
        throw ApiError(400, "bad_request", std::string("\"") + key + "\" is not a whole number");
    return value.get<int64_t>();
}

double NumberField(const json& body, const char* key) {
    const json& value = Field(body, key);
    // Whole numbers pass as well: 90 comes back as 90.0.
    if (!value.is_number() || !std::isfinite(value.get<double>()))
        throw ApiError(400, "bad_request", std::string("\"") + key + "\" is not a number");
    return value.get<double>();
}

// `key` serves only the error message, so the client learns which field was bad.
std::vector<uint8_t> FromBase64(const std::string& text, const char* key) {
    auto bytes = game::wire::FromBase64(text);
    if (!bytes)
        throw ApiError(400, "bad_request", std::string("\"") + key + "\" is not Base64");
    return *bytes;
}

json SavedGameJson(const store::SavedGame& saved) {
    return {{"name", saved.name},
            {"version", saved.version},
            {"bytes", game::wire::ToBase64(saved.bytes)},
            {"description", saved.description},
            {"playedSeconds", saved.playedSeconds},
            {"updatedAt", saved.updatedAt}};
}

json SessionJson(const store::Account& account, const std::string& token, int64_t expiresAt) {
    json body = {
        {"playerId", account.playerId}, {"displayName", account.displayName}, {"expiresAt", expiresAt}};
    // CurrentSession passes an empty token, because the store is given only a token's hash; the
    // field is then left out instead of being sent empty.
    if (!token.empty())
        body["token"] = token;
    return body;
}

json EntryJson(const store::RankedEntry& entry) {
    return {{"rank", entry.rank}, {"playerId", entry.playerId}, {"value", entry.value}};
}

// Keeps empty parts, so the caller has to refuse them: "a,b" gives "a" and "b", "a," gives "a" and
// "", and an empty text gives one "".
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    size_t start = 0;
    while (start <= text.size()) {
        // With no comma left, find gives npos, which min turns into the text's end. For "a,b" the
        // starts are 0, 2 and then 4, which is past the size 3 and ends the loop.
        const size_t comma = std::min(text.find(',', start), text.size());
        ids.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return ids;
}

// The message of each status the HTTP layer answers before any handler runs.
std::pair<std::string, std::string> ProtocolError(int status) {
    switch (status) {
        case 404:
            return {"not_found", "No such request"};
        case 405:
            return {"not_found", "No such request for this method"};
        case 413:
            return {"body_too_large", "The body is larger than the server takes"};
        case 414:
            return {"bad_request", "The address is too long"};
        default:
            return {"bad_request", "The request is not HTTP the server reads"};
    }
}

}  // namespace

// Holds its connection for as long as the handler keeps it, and the lease's destructor returns it
// to the pool on every way out, a throw included.
struct Api::Caller {
    ConnectionPool::Lease db;
    store::Session session;
};

// The pool and the hasher are held by reference and must outlive this object; the limits are
// copied. The sign-in rate is divided by 60 to be per second like the request rate: 10 a minute is
// about 0.17 a second.
Api::Api(ConnectionPool& pool, PasswordHasher& hasher, ApiLimits limits, int schemaVersion)
    : pool_(pool),
      hasher_(hasher),
      limits_(limits),
      schemaVersion_(schemaVersion),
      requests_(limits.requestsPerSecond, limits.requestBurst),
      signIns_(limits.signInsPerMinute / 60.0, limits.signInBurst) {}

// ApiError and PoolExhausted both derive from std::exception, so their catch clauses must stay
// ahead of the general one, or refusals and a busy pool would be answered as "internal".
template <typename Handler>
void Api::Answer(const Request& req, Response& res, Handler&& handler) {
    try {
        handler();
    } catch (const ApiError& e) {
        // The exception's message goes to the client word for word, unlike those of the two
        // clauses below.
        Send(res, e.status, ErrorBody(e.code, e.what()));
    } catch (const PoolExhausted& e) {
        std::fprintf(stderr, "quadview-services: %s %s: %s\n", req.method.c_str(), req.path.c_str(),
                     e.what());
        Send(res, 503, ErrorBody("busy", "The server is busy; try again shortly"));
    } catch (const std::exception& e) {
        // The detail (a database message, say) stays in the server's log.
        std::fprintf(stderr, "quadview-services: %s %s: %s\n", req.method.c_str(), req.path.c_str(),
                     e.what());
        Send(res, 500, ErrorBody("internal", "The server could not finish the request"));
    }
}

// Checks run from cheap to costly: the header, the rate, then a connection and the session lookup,
// and last the player in the path. Handlers call this before they look at names or bodies, so a
// caller without a valid token gets 401 whatever else is wrong.
Api::Caller Api::Authorize(const Request& req, const std::string& pathPlayerId) {
    static const std::string BEARER = "Bearer ";
    const std::string header = req.get_header_value("Authorization");
    // rfind from position 0 can match only at the start, so this is a prefix test; it is
    // case-sensitive and wants exactly one space, as any further one becomes part of the token.
    if (header.rfind(BEARER, 0) != 0)
        throw ApiError(401, "unauthorized", "The request carries no token");
    const std::string token = header.substr(BEARER.size());
    // Runs before Acquire, so a token over its rate takes no connection from other requests.
    if (!requests_.Allow(token))
        throw ApiError(429, "rate_limited", "Too many requests with this token; slow down");
    // The session starts empty because finding it needs the lease. If a check below throws,
    // `caller` is destroyed and the connection goes back.
    Caller caller{pool_.Acquire(), {}};
    auto session = store::FindSession(*caller.db, TokenHash(token));
    if (!session)
        throw ApiError(401, "unauthorized", "The token is wrong or has expired; sign in again");
    // An empty `pathPlayerId` means the route names no player, and the comparison is skipped.
    if (!pathPlayerId.empty() && pathPlayerId != session->account.playerId)
        throw ApiError(403, "forbidden", "A token reaches only its own player's data");
    caller.session = std::move(*session);
    return caller;
}

// Looks the name up twice: once before the hash, to spare its cost for a name already taken, and
// again through the insert, because another request can take the name while the hash runs.
void Api::CreateAccount(const Request& req, Response& res) {
    const json body = ParseBody(req);
    const std::string name = TextField(body, "displayName");
    const std::string password = TextField(body, "password");
    CheckDisplayName(name);
    CheckPassword(password);
    {
        auto db = pool_.Acquire();
        if (store::FindAccount(*db, name))
            throw ApiError(409, "name_taken", "That display name is taken");
    }
    // The slow hash runs with no connection held.
    const std::string hash = hasher_.Hash(password);
    // A fresh lease, since the first one ended with its block. It also serves the session below.
    auto db = pool_.Acquire();
    std::optional<store::Account> account;
    // 23505 is PostgreSQL's unique violation. Each turn draws a new player id, and attempts 0 to 3
    // allow four inserts before the error is passed on. An empty result is a taken name, which no
    // retry can help, so it leaves the loop as a 409.
    for (int attempt = 0; !account; ++attempt) {
        try {
            account = store::CreateAccount(*db, name, NewPlayerId(), hash);
            if (!account)
                throw ApiError(409, "name_taken", "That display name is taken");
        } catch (const DatabaseError& e) {
            if (e.sqlState != "23505" || attempt == 3)
                throw;  // anything but a clash of random player ids
        }
    }
    // The plain token appears only in the answer; the store gets its hash, so a lost token cannot
    // be looked up again.
    const std::string token = NewToken();
    const int64_t expires =
        store::CreateSession(*db, account->id, TokenHash(token), limits_.tokenLifetimeSeconds);
    Send(res, 201, SessionJson(*account, token, expires));
}

void Api::SignIn(const Request& req, Response& res) {
    const json body = ParseBody(req);
    const std::string name = TextField(body, "displayName");
    const std::string password = TextField(body, "password");
    // Input that no account could have gets the same 401 as a wrong password, not the detailed
    // refusals of CreateAccount. A UTF-8 character takes at most 4 bytes, so the byte bound lets
    // every permitted name through while keeping limiter keys and hash input short.
    if (Utf8Length(name) < 0 || name.size() > MAX_DISPLAY_NAME * 4 || password.size() > MAX_PASSWORD)
        throw ApiError(401, "bad_credentials", "Wrong display name or password");
    // Counts attempts per name, before the lookup and the costly hash, and counts successful ones
    // as well.
    if (!signIns_.Allow(name))
        throw ApiError(429, "rate_limited", "Too many sign-ins for this name; wait a minute");
    std::optional<store::Account> account;
    {
        // The block ends the lease before the password check, which may queue for a hashing slot
        // and would otherwise keep a connection idle.
        auto db = pool_.Acquire();
        account = store::FindAccount(*db, name);
    }
    // For an unknown name the comma expression spends the time of a real check and then yields
    // false. `good` is therefore true only when `account` holds a value, which the code below
    // relies on.
    const bool good =
        account ? hasher_.Verify(account->passwordHash, password) : (hasher_.VerifyNothing(password), false);
    if (!good)
        throw ApiError(401, "bad_credentials", "Wrong display name or password");
    const std::string token = NewToken();
    auto db = pool_.Acquire();
    const int64_t expires =
        store::CreateSession(*db, account->id, TokenHash(token), limits_.tokenLifetimeSeconds);
    Send(res, 200, SessionJson(*account, token, expires));
}

void Api::SignOut(const Request& req, Response& res) {
    Caller caller = Authorize(req);
    const std::string header = req.get_header_value("Authorization");
    // Authorize has already proved that the header starts with "Bearer ", so the first space is at
    // index 6 and the rest, from 7, is the token it looked up.
    store::DeleteSession(*caller.db, TokenHash(header.substr(header.find(' ') + 1)));
    Send(res, 200, {{"signedOut", true}});
}

void Api::CurrentSession(const Request& req, Response& res) {
    Caller caller = Authorize(req);
    Send(res, 200, SessionJson(caller.session.account, "", caller.session.expiresAt));
}

void Api::ReadSavedGame(const Request& req, Response& res) {
    Caller caller = Authorize(req, req.matches[1]);
    const std::string name = req.matches[2];
    CheckName(name, "saved game");
    // The store is asked with the account id of the session; the player id in the path only had to
    // match it.
    Send(res, 200, SavedGameJson(store::ReadSavedGame(*caller.db, caller.session.account.id, name)));
}

// The client sends the version it read as `baseVersion`, and the store either commits and gives a
// version number or reports that the save has changed since. Every field is checked before the
// store is called, so a refused request writes nothing.
void Api::CommitSavedGame(const Request& req, Response& res) {
    Caller caller = Authorize(req, req.matches[1]);
    const std::string name = req.matches[2];
    CheckName(name, "saved game");
    const json body = ParseBody(req);
    const int64_t baseVersion = IntegerField(body, "baseVersion");
    const std::vector<uint8_t> bytes = FromBase64(TextField(body, "bytes"), "bytes");
    const std::string description = TextField(body, "description");
    const double playedSeconds = NumberField(body, "playedSeconds");
    if (baseVersion < 0)
        throw ApiError(400, "bad_request", "\"baseVersion\" is the version read, 0 or more");
    // The limit counts characters, not bytes: 200 two-byte characters are 400 bytes and still pass
    // a limit of 256. A length of -1 means the text is not UTF-8.
    const long descriptionLength = Utf8Length(description);
    if (descriptionLength < 0 || static_cast<size_t>(descriptionLength) > limits_.maxDescription)
        throw ApiError(400, "bad_request",
                       "\"description\" is UTF-8 text of at most " + std::to_string(limits_.maxDescription) +
                           " characters");
    if (playedSeconds < 0)
        throw ApiError(400, "bad_request", "\"playedSeconds\" is not negative");
    auto result = store::CommitSavedGame(*caller.db, caller.session.account.id, name, baseVersion, bytes,
                                         description, playedSeconds);
    // The 409 carries the current save in full, so the client can settle the conflict and commit
    // again on that version without another read.
    if (auto* stale = std::get_if<store::Stale>(&result)) {
        json body409 = ErrorBody("stale_version", "The saved game changed since version " +
                                                      std::to_string(baseVersion) + " was read");
        body409["current"] = SavedGameJson(stale->current);
        return Send(res, 409, body409);
    }
    Send(res, 200, {{"name", name}, {"version", std::get<int64_t>(result)}});
}

void Api::PostScore(const Request& req, Response& res) {
    Caller caller = Authorize(req);
    const std::string board = req.matches[1];
    CheckName(board, "leaderboard");
    // IntegerField returns a copy, so the temporary body may end with this statement.
    const int64_t score = IntegerField(ParseBody(req), "score");
    // The game's "not postable" score (-404) and every other negative value.
    if (score < 0)
        throw ApiError(422, "not_postable",
                       "A score is 0 or more; " + std::to_string(score) + " is not postable");
    const int64_t best = store::PostScore(*caller.db, board, caller.session.account, score);
    // The store returns the player's best, and comparing it with the posted score tells whether
    // this one stands: posting 700 against a best of 900 answers best 900, improved false.
    Send(res, 200, {{"best", best}, {"improved", best == score}});
}

void Api::LoadScores(const Request& req, Response& res) {
    Caller caller = Authorize(req);
    const std::string board = req.matches[1];
    CheckName(board, "leaderboard");
    int limit = 50;
    if (req.has_param("limit")) {
        const std::string text = req.get_param_value("limit");
        char* end = nullptr;
        const long value = std::strtol(text.c_str(), &end, 10);
        // strtol stops at the first character it cannot use, so "20x" leaves `end` on the "x" and
        // is refused. An overflowing number comes back as the largest or smallest long and fails
        // the range test.
        if (text.empty() || *end != '\0' || value < 1 || value > limits_.maxPageRows)
            throw ApiError(400, "bad_request",
                           "\"limit\" is a row count from 1 to " + std::to_string(limits_.maxPageRows));
        limit = static_cast<int>(value);
    }
    json scores = json::array();
    for (const store::RankedEntry& entry : store::TopScores(*caller.db, board, limit))
        scores.push_back(EntryJson(entry));
    // "player" stays null for an account with no entry on this board. Otherwise it is sent apart
    // from the page, so players see their own rank even when it lies below the last row.
    json body = {{"scores", scores}, {"player", nullptr}};
    if (auto own = store::PlayerEntry(*caller.db, board, caller.session.account.id))
        body["player"] = EntryJson(*own);
    Send(res, 200, body);
}

void Api::LoadProfiles(const Request& req, Response& res) {
    Caller caller = Authorize(req);
    // Without an "ids" parameter the text is empty and splits into one empty id, which CheckName
    // refuses with a 400.
    const std::vector<std::string> ids = SplitIds(req.get_param_value("ids"));
    if (ids.size() > limits_.maxProfileIds)
        throw ApiError(400, "bad_request",
                       "At most " + std::to_string(limits_.maxProfileIds) + " ids at once");
    for (const std::string& id : ids) CheckName(id, "player");
    json players = json::array();
    for (const auto& [id, name] : store::Profiles(*caller.db, ids))
        players.push_back({{"playerId", id}, {"displayName", name}});
    Send(res, 200, {{"players", players}});
}

void Api::Unlock(const Request& req, Response& res) {
    Caller caller = Authorize(req, req.matches[1]);
    const std::string achievement = req.matches[2];
    CheckName(achievement, "achievement");
    const auto [at, fresh] = store::Unlock(*caller.db, caller.session.account.id, achievement);
    Send(res, 200, {{"achievementId", achievement}, {"unlockedAt", at}, {"newlyUnlocked", fresh}});
}

void Api::LoadAchievements(const Request& req, Response& res) {
    Caller caller = Authorize(req, req.matches[1]);
    // Starting from an array makes the answer [] and not null when nothing is unlocked.
    json list = json::array();
    for (const auto& [id, at] : store::Achievements(*caller.db, caller.session.account.id))
        list.push_back({{"achievementId", id}, {"unlockedAt", at}});
    Send(res, 200, {{"achievements", list}});
}

void Api::Mount(httplib::Server& http) {
    using Member = void (Api::*)(const Request&, Response&);
    // Wraps a member in Answer for httplib. The lambda keeps `this`, so the Api must live as long
    // as the server it is mounted on.
    auto route = [this](Member member) {
        return [this, member](const Request& req, Response& res) {
            Answer(req, res, [&] { (this->*member)(req, res); });
        };
    };
    // Each group takes one path segment and cannot be empty. Handlers read groups by position: 1
    // is the player here and 2 the save or achievement, while on the leaderboard routes 1 is the
    // board.
    const std::string player = "/v1/players/([^/]+)";
    http.Post("/v1/accounts", route(&Api::CreateAccount));
    http.Post("/v1/sessions", route(&Api::SignIn));
    http.Delete("/v1/sessions/current", route(&Api::SignOut));
    http.Get("/v1/sessions/current", route(&Api::CurrentSession));
    http.Get(player + "/saves/([^/]+)", route(&Api::ReadSavedGame));
    http.Put(player + "/saves/([^/]+)", route(&Api::CommitSavedGame));
    http.Get(player + "/achievements", route(&Api::LoadAchievements));
    http.Put(player + "/achievements/([^/]+)", route(&Api::Unlock));
    http.Get("/v1/players", route(&Api::LoadProfiles));
    http.Post("/v1/leaderboards/([^/]+)/scores", route(&Api::PostScore));
    http.Get("/v1/leaderboards/([^/]+)/scores", route(&Api::LoadScores));
    // Needs no token and no connection, so it tells that the process answers, not that the
    // database does.
    http.Get("/v1/health", [this](const Request&, Response& res) {
        Send(res, 200, {{"status", "ok"}, {"schemaVersion", schemaVersion_}});
    });
    http.set_payload_max_length(limits_.maxBodyBytes);
    // Refusals of the HTTP layer itself (no route, a body too large, a broken request) in the same
    // JSON form as the handlers'.
    http.set_error_handler(httplib::Server::HandlerWithResponse([](const Request&, Response& res) {
        // httplib also calls this for error statuses set by handlers. Those have a body already,
        // which must be left as it is.
        if (!res.body.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        const auto [code, message] = ProtocolError(res.status);
        res.set_content(ErrorBody(code, message).dump(), JSON_TYPE);
        return httplib::Server::HandlerResponse::Handled;
    }));
    // Catches what is thrown outside Answer, such as in the health route, which is not wrapped by
    // it.
    http.set_exception_handler([](const Request&, Response& res, std::exception_ptr) {
        Send(res, 500, ErrorBody("internal", "The server could not finish the request"));
    });
}

}  // namespace server
