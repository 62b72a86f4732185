/*
 * Gives tests their folders: a temporary one that lasts as long as its object, and the source and
 * build trees named by environment variables.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace engine::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quadview-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so the pattern must be writable and holds the
    // real folder name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make a temporary folder from " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form does not throw for a file that cannot be removed, which would end the
    // program from a destructor.
    std::filesystem::remove_all(path_, ec);
}

namespace {
std::filesystem::path FromEnv(const char* name) {
    const char* v = std::getenv(name);
    // An empty variable counts as unset, so no path is built from nothing.
    if (!v || !*v)
        throw std::runtime_error(std::string(name) + " is not set: run the tests through ctest");
    return v;
}
}  // namespace

std::filesystem::path SourceDir() {
    return FromEnv("QV_SOURCE_DIR");
}
std::filesystem::path BinaryDir() {
    return FromEnv("QV_BINARY_DIR");
}
std::filesystem::path FixturesDir() {
    return SourceDir() / "tests" / "fixtures";
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace engine::testing
