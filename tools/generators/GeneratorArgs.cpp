/*
 * Turns a generator's command line into its two folders, starting from the defaults; a repeated
 * option overrides the earlier one.
 */
#include "tools/generators/GeneratorArgs.h"

#include <iostream>
#include <string>

namespace tools {

std::optional<GeneratorArgs> ParseGeneratorArgs(int argc, char** argv, const char* program,
                                                const std::filesystem::path& defaultOut) {
    GeneratorArgs args{std::filesystem::path(QV_SOURCE_DIR) / "content" / "Shapes", defaultOut};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option without its value, such as a final "--out", fails the bounds test and ends in
        // the usage message.
        if (arg == "--shapes" && i + 1 < argc) {
            args.shapes = argv[++i];
        } else if (arg == "--out" && i + 1 < argc) {
            args.out = argv[++i];
        } else {
            std::cerr << "usage: " << program << " [--shapes DIR] [--out DIR]\n";
            return std::nullopt;
        }
    }
    return args;
}

}  // namespace tools
