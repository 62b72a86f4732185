#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/services/HttpGameServices.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/ServicesServer.h"
#include "tests/support/TempDir.h"

namespace game::testing {

// The shared server's backend as a test of every backend wants it: a server and a database of its
// own (the names a test picks are free), a device of its own, and a sign-in that has ended when
// SignInAs returns. Its answers come over a real connection: wait for them in real time, a frame
// and a millisecond at a time.
struct SharedServicesBackend {
    server::testing::FreshDatabase database;
    server::testing::ServicesServer server{database.conninfo()};
    engine::testing::TempDir device;
    HttpGameServices services{server.url(), device.path() / "services-accounts.json"};

    void SignInAs(const std::string& name) {
        services.SignInAs(name, "the password of " + name);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (services.Waiting() > 0 && std::chrono::steady_clock::now() < deadline) {
            ++engine::Time::frameCount;
            services.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void SetReachable(bool reachable) { engine::Application::internetReachable = reachable; }
};

}  // namespace game::testing
