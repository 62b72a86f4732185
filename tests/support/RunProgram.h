#pragma once

#include <sys/types.h>

#include <filesystem>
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

// A program started without waiting for it (argv as for RunProgram, no standard input), its
// standard output and error going into the file `output`. Killed and reaped when it goes.
class StartedProgram {
public:
    StartedProgram(const std::vector<std::string>& argv, const std::filesystem::path& output);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Waits for the end: the exit status, -1 when it did not exit normally (a signal ended it).
    int Wait();
    // Ends it with SIGKILL, as a crash or a power cut would, and reaps it.
    void Kill();
    // Whether it still runs.
    bool Running();

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// `quadview` in the build tree.
std::filesystem::path QuadviewPath();

// Runs the built game, `quadview` in the build tree, with its arguments.
struct QuadviewRun {
    int status;
    std::string output;  // standard output and error together
};
QuadviewRun RunQuadview(std::vector<std::string> args);

}  // namespace engine::testing
