#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "game/shapes/ShapeTable.h"

namespace tools {

// One generated file for a name row of the shape table: its file name in the output folder and text.
struct GeneratedFile {
    std::string name;
    std::string text;
};

// The main of a generator that writes one file per name row: parses [--shapes DIR] [--out DIR], writes
// every file, prints "Wrote N <what> to <folder>", and returns the exit status (2 for a bad command
// line, 1 with the error on standard error).
int GenerateOneFilePerRow(int argc, char** argv, const char* program, const std::filesystem::path& defaultOut,
                          const char* what, const std::function<GeneratedFile(const game::ShapeRow&)>& make);

}  // namespace tools
