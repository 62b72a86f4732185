#pragma once

#include <filesystem>
#include <string>

namespace engine::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The source tree (for fixtures and content) and the build tree (for tools), from the test's environment.
std::filesystem::path SourceDir();
std::filesystem::path BinaryDir();
std::filesystem::path FixturesDir();

// A whole file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace engine::testing
