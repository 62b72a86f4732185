/*
 * Sends the game's requests to the shared services as blocking HTTP exchanges and reduces each
 * outcome to an HttpReply. The four verbs wrap the matching httplib call in a lambda; Exchange
 * adds the token, runs the lambda and sorts the result by transport error, HTTP status and whether
 * the body is JSON. The path builders are static and encode the names they are given, so a caller
 * builds a path first and then passes it to a verb.
 */
#include "game/services/HttpServicesClient.h"

#include <httplib.h>

#include <cctype>

namespace game {

namespace {

const char* JSON_TYPE = "application/json";

// The single codes are tested before the 4xx range that contains them: 409 gives CONFLICT and 429
// NETWORK_ERROR, while 404 falls through to BAD_INPUT. What is left, such as 500 or an unfollowed
// redirect, is INTERNAL_ERROR.
ServiceStatus StatusOfHttp(int status) {
    if (status >= 200 && status < 300)
        return ServiceStatus::SUCCESS;
    if (status == 401 || status == 403)
        return ServiceStatus::AUTHENTICATION_ERROR;
    if (status == 409)
        return ServiceStatus::CONFLICT;
    // Too many requests, or a server that is busy or in the middle of an update: try again later.
    if (status == 429 || status == 502 || status == 503 || status == 504)
        return ServiceStatus::NETWORK_ERROR;
    if (status >= 400 && status < 500)
        return ServiceStatus::BAD_INPUT;
    return ServiceStatus::INTERNAL_ERROR;
}

}  // namespace

HttpServicesClient::HttpServicesClient(const std::string& baseUrl, std::chrono::milliseconds timeout)
    : http_(std::make_unique<httplib::Client>(baseUrl)) {
    // Each limit holds for its own phase, so a whole exchange can last longer than `timeout`.
    http_->set_connection_timeout(timeout);
    http_->set_read_timeout(timeout);
    http_->set_write_timeout(timeout);
    http_->set_keep_alive(true);
    http_->set_tcp_nodelay(true);
}

// Defined here because the header only forward-declares httplib::Client, and unique_ptr needs the
// complete type to delete it.
HttpServicesClient::~HttpServicesClient() = default;

template <typename Send>
HttpReply HttpServicesClient::Exchange(Send&& send) {
    httplib::Headers headers;
    if (!token_.empty())
        headers.emplace("Authorization", "Bearer " + token_);
    httplib::Result result = send(headers);
    HttpReply reply;
    if (!result) {
        // Read and write errors come after the connection was made, so they count as TIMEOUT;
        // httpStatus stays 0 in both cases.
        reply.status = result.error() == httplib::Error::Read || result.error() == httplib::Error::Write
                           ? ServiceStatus::TIMEOUT
                           : ServiceStatus::NETWORK_ERROR;
        return reply;
    }
    reply.httpStatus = result->status;
    reply.status = StatusOfHttp(result->status);
    // With exceptions off, a body that does not parse, an empty one included, comes back as a
    // discarded value.
    reply.body = nlohmann::json::parse(result->body, nullptr, false);
    if (reply.body.is_discarded()) {
        // Not the services (a proxy's page, say): nothing of it can be used.
        reply.body = nullptr;
        // A failure keeps its status: a 502 with an HTML page stays NETWORK_ERROR, but a 200 with
        // one becomes INTERNAL_ERROR.
        if (reply.ok())
            reply.status = ServiceStatus::INTERNAL_ERROR;
    }
    if (!reply.ok() && reply.body.is_object() && reply.body.contains("error") &&
        reply.body["error"].value("code", nlohmann::json()).is_string())
        reply.code = reply.body["error"]["code"].get<std::string>();
    return reply;
}

HttpReply HttpServicesClient::Get(const std::string& path) {
    return Exchange([&](const httplib::Headers& h) { return http_->Get(path, h); });
}

HttpReply HttpServicesClient::Post(const std::string& path, const nlohmann::json& body) {
    return Exchange([&](const httplib::Headers& h) { return http_->Post(path, h, body.dump(), JSON_TYPE); });
}

HttpReply HttpServicesClient::Put(const std::string& path, const nlohmann::json& body) {
    return Exchange([&](const httplib::Headers& h) { return http_->Put(path, h, body.dump(), JSON_TYPE); });
}

HttpReply HttpServicesClient::Delete(const std::string& path) {
    return Exchange([&](const httplib::Headers& h) { return http_->Delete(path, h); });
}

// Works byte by byte, unsigned so that the shift stays within HEX: '/' is 0x2F, giving 2 and 15,
// hence "%2F". A slash in a name therefore cannot start a new path segment.
std::string HttpServicesClient::Encode(const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

std::string HttpServicesClient::AccountsPath() {
    return "/v1/accounts";
}
std::string HttpServicesClient::SessionsPath() {
    return "/v1/sessions";
}
std::string HttpServicesClient::CurrentSessionPath() {
    return "/v1/sessions/current";
}
std::string HttpServicesClient::SavedGamePath(const std::string& playerId, const std::string& name) {
    return "/v1/players/" + Encode(playerId) + "/saves/" + Encode(name);
}
std::string HttpServicesClient::AchievementsPath(const std::string& playerId) {
    return "/v1/players/" + Encode(playerId) + "/achievements";
}
std::string HttpServicesClient::AchievementPath(const std::string& playerId,
                                                const std::string& achievementId) {
    return AchievementsPath(playerId) + "/" + Encode(achievementId);
}
std::string HttpServicesClient::ScoresPath(const std::string& leaderboardId) {
    return "/v1/leaderboards/" + Encode(leaderboardId) + "/scores";
}
std::string HttpServicesClient::PlayersPath() {
    return "/v1/players";
}

}  // namespace game
