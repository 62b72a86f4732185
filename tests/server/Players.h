#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <random>
#include <string>

#include "game/services/HttpServicesClient.h"
#include "tests/support/RunningServices.h"

namespace server::testing {

using game::HttpReply;
using game::HttpServicesClient;

// A player of the running server: a new account with its own client, signed in.
struct Player {
    std::string name;
    std::string password;
    std::string playerId;
    std::unique_ptr<HttpServicesClient> client;

    HttpServicesClient& operator*() { return *client; }
    HttpServicesClient* operator->() { return client.get(); }
};

inline std::unique_ptr<HttpServicesClient> NewClient() {
    return std::make_unique<HttpServicesClient>(engine::testing::FindRunningServices().url,
                                                std::chrono::seconds(10));
}

// Display names are unique on the server, which keeps its accounts for the whole test run.
inline std::string UniqueName(const std::string& stem) {
    static std::atomic<int> made{0};
    static const unsigned salt = std::random_device{}();
    return stem + " " + std::to_string(salt % 100000) + "-" + std::to_string(made++);
}

inline Player NewPlayer(const std::string& stem = "Player") {
    Player p{UniqueName(stem), "password of " + stem, "", NewClient()};
    HttpReply made =
        p->Post(HttpServicesClient::AccountsPath(), {{"displayName", p.name}, {"password", p.password}});
    EXPECT_EQ(made.httpStatus, 201) << made.body.dump();
    p.playerId = made.body.value("playerId", "");
    p->SetToken(made.body.value("token", ""));
    return p;
}

}  // namespace server::testing
