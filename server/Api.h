#pragma once

#include <cstdint>
#include <string>

#include "server/ConnectionPool.h"
#include "server/Credentials.h"
#include "server/RateLimiter.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace server {

// What the server allows one client.
struct ApiLimits {
    size_t maxBodyBytes = 256 * 1024;  // a saved game of the whole game is a few kilobytes
    double requestsPerSecond = 10.0;   // per token: a game makes a few a minute, a burst at a clear
    double requestBurst = 30.0;
    double signInsPerMinute = 10.0;  // per display name: enough for typos, too few for guessing
    double signInBurst = 10.0;
    int64_t tokenLifetimeSeconds = 30 * 24 * 3600;
    int maxPageRows = 100;
    size_t maxProfileIds = 100;
    size_t maxDescription = 256;  // characters of a saved game's description
};

// The HTTP interface: routes, JSON bodies, the token check and the limits, over the store.
// Every answer is JSON; a refusal is {"error": {"code", "message"}} with its status.
class Api {
public:
    Api(ConnectionPool& pool, PasswordHasher& hasher, ApiLimits limits, int schemaVersion);

    // Adds the routes and the JSON error pages to `http`.
    void Mount(httplib::Server& http);

private:
    using Request = httplib::Request;
    using Response = httplib::Response;
    struct Caller;  // the account of a checked token, and its database connection

    // Runs a handler: maps a refusal to its JSON error and any other failure to "internal".
    template <typename Handler>
    void Answer(const Request& req, Response& res, Handler&& handler);
    // Checks the token, its rate, and that the path's player is the token's; throws ApiError.
    Caller Authorize(const Request& req, const std::string& pathPlayerId = "");

    void CreateAccount(const Request& req, Response& res);
    void SignIn(const Request& req, Response& res);
    void SignOut(const Request& req, Response& res);
    void CurrentSession(const Request& req, Response& res);
    void ReadSavedGame(const Request& req, Response& res);
    void CommitSavedGame(const Request& req, Response& res);
    void PostScore(const Request& req, Response& res);
    void LoadScores(const Request& req, Response& res);
    void LoadProfiles(const Request& req, Response& res);
    void Unlock(const Request& req, Response& res);
    void LoadAchievements(const Request& req, Response& res);

    ConnectionPool& pool_;
    PasswordHasher& hasher_;
    ApiLimits limits_;
    int schemaVersion_;
    RateLimiter requests_;
    RateLimiter signIns_;
};

}  // namespace server
