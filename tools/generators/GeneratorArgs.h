#pragma once

#include <filesystem>
#include <optional>

namespace tools {

// The command line every content generator takes: [--shapes DIR] [--out DIR], both defaulting to the
// source tree's folders.
struct GeneratorArgs {
    std::filesystem::path shapes;
    std::filesystem::path out;
};

// Null after printing "usage: <program> [--shapes DIR] [--out DIR]" for a bad command line.
std::optional<GeneratorArgs> ParseGeneratorArgs(int argc, char** argv, const char* program,
                                                const std::filesystem::path& defaultOut);

}  // namespace tools
