#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/services/GameServices.h"

namespace httplib {
class Client;
}

namespace game {

// One answer of the shared game services (quadview-services, see docs/services.md).
struct HttpReply {
    ServiceStatus status = ServiceStatus::NETWORK_ERROR;  // SUCCESS for a 2xx answer
    int httpStatus = 0;                                   // 0 when the server was not reached
    std::string code;                                     // the server's error code ("stale_version")
    nlohmann::json body;                                  // the answer's JSON; null when none

    bool ok() const { return status == ServiceStatus::SUCCESS; }
};

// A blocking HTTP client of the shared game services over one kept-alive connection: for one
// thread at a time (the game's services worker, a benchmark's player). A connection that is
// refused or a server that does not answer within `timeout` is a NETWORK_ERROR or TIMEOUT reply,
// never an exception.
class HttpServicesClient {
public:
    // `baseUrl` is "http://host:port" or "https://host:port"; HTTPS checks the server's certificate
    // against the system's authorities (or OpenSSL's SSL_CERT_FILE).
    HttpServicesClient(const std::string& baseUrl, std::chrono::milliseconds timeout);
    ~HttpServicesClient();
    HttpServicesClient(const HttpServicesClient&) = delete;
    HttpServicesClient& operator=(const HttpServicesClient&) = delete;

    // The token sent with every request from now on ("" for none).
    void SetToken(std::string token) { token_ = std::move(token); }
    const std::string& token() const { return token_; }

    HttpReply Get(const std::string& path);
    HttpReply Post(const std::string& path, const nlohmann::json& body);
    HttpReply Put(const std::string& path, const nlohmann::json& body);
    HttpReply Delete(const std::string& path);

    // The paths of the requests, with each name percent-encoded.
    static std::string AccountsPath();
    static std::string SessionsPath();
    static std::string CurrentSessionPath();
    static std::string SavedGamePath(const std::string& playerId, const std::string& name);
    static std::string AchievementsPath(const std::string& playerId);
    static std::string AchievementPath(const std::string& playerId, const std::string& achievementId);
    static std::string ScoresPath(const std::string& leaderboardId);
    static std::string PlayersPath();
    static std::string Encode(const std::string& text);

private:
    template <typename Send>
    HttpReply Exchange(Send&& send);

    std::unique_ptr<httplib::Client> http_;
    std::string token_;
};

}  // namespace game
