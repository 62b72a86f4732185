/*
 * Runs a program as a child process, with files in a temporary folder as its standard streams, and
 * returns its exit status and what it wrote.
 */
#include "tests/support/RunProgram.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/support/TempDir.h"

namespace engine::testing {

namespace {
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& argv, const std::string& input) {
    // Files, not pipes: a program that prints a lot can never block on a full pipe.
    TempDir dir;
    const auto in = dir.path() / "in", out = dir.path() / "out", err = dir.path() / "err";
    // The unnamed stream closes at the end of this statement, so the whole input is on disk before
    // the child opens it.
    std::ofstream(in, std::ios::binary) << input;
    std::vector<std::string> words = argv;
    std::vector<char*> args;
    // The pointers lead into words, which must stay unchanged until the exec; execvp also needs
    // the closing null.
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return {};
    if (pid == 0) {
        int fdIn = open(in.c_str(), O_RDONLY);
        int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int fdErr = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fdIn < 0 || fdOut < 0 || fdErr < 0)
            _exit(126);
        dup2(fdIn, STDIN_FILENO);
        dup2(fdOut, STDOUT_FILENO);
        dup2(fdErr, STDERR_FILENO);
        execvp(args[0], args.data());
        // Reached only when execvp fails. The caller then sees status 127, just as if the program
        // had returned it.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Output is read after the wait, when the child has finished writing. A child ended by a
    // signal gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
}

QuadviewRun RunQuadview(std::vector<std::string> args) {
    args.insert(args.begin(), (BinaryDir() / "app" / "quadview").string());
    ProgramResult r = RunProgram(args);
    return {r.status, r.out + r.err};
}

}  // namespace engine::testing
