/*
 * Reads the server's URL and connection string from the folder the environment names, or throws
 * with instructions.
 */
#include "tests/support/RunningServices.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "tests/support/TempDir.h"

namespace engine::testing {

namespace {
std::string FirstLine(const std::filesystem::path& file) {
    std::string text = ReadFile(file);
    // Cuts off the newline that ends the line; without one, the whole text is kept.
    return text.substr(0, text.find('\n'));
}
}  // namespace

RunningServices FindRunningServices() {
    const char* dir = std::getenv("QV_SERVICES_DIR");
    const std::filesystem::path folder = dir ? dir : "";
    RunningServices found{FirstLine(folder / "url"), FirstLine(folder / "conninfo")};
    // An unset variable, an empty URL and an empty connection string all lead to the same error.
    if (!dir || found.url.empty() || found.conninfo.empty())
        throw std::runtime_error(
            "the shared game services are not running: ctest starts them (fixture "
            "shared_services), or run scripts/services.sh start --dir DIR --temporary "
            "and set QV_SERVICES_DIR=DIR");
    return found;
}

}  // namespace engine::testing
