#pragma once

#include <string>
#include <vector>

namespace engine::testing {

struct ProgramResult {
    int status = -1;  // the exit status, -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Runs a program with its arguments (argv[0] is the program: a path, or a name looked up on PATH),
// with no shell between, so arguments reach it as they are; `input` is its standard input.
ProgramResult RunProgram(const std::vector<std::string>& argv, const std::string& input = "");

// Runs the built game, `quadview` in the build tree, with its arguments.
struct QuadviewRun {
    int status;
    std::string output;  // standard output and error together
};
QuadviewRun RunQuadview(std::vector<std::string> args);

}  // namespace engine::testing
