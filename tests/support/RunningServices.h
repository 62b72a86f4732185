#pragma once

#include <string>

namespace engine::testing {

// The shared game services that the test command started for the suites that need them
// (scripts/services.sh start, as ctest's "shared_services" fixture): the server's URL and a libpq
// connection string to its database, read from the fixture's folder ($QV_SERVICES_DIR).
struct RunningServices {
    std::string url;
    std::string conninfo;
};

// Throws std::runtime_error saying how to start them when they are not running.
RunningServices FindRunningServices();

}  // namespace engine::testing
