/*
 * Runs other programs with their standard streams on files, either to the end with the output
 * collected or in the background under a StartedProgram. Both ways go through Spawn, and whoever
 * holds the pid has to reap it.
 */
#include "tests/support/RunProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "tests/support/TempDir.h"

namespace engine::testing {

namespace {

// Forks and runs argv with its standard streams on the three files; the child's pid, or -1.
pid_t Spawn(std::vector<std::string> words, const std::filesystem::path& in, const std::filesystem::path& out,
            const std::filesystem::path& err) {
    // The pointers lead into `words`, this function's own copy, which lives until exec; execvp
    // needs the null at the end.
    std::vector<char*> args;
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    const pid_t pid = fork();
    // The parent leaves here with the child's pid, and with -1 when the fork failed.
    if (pid != 0)
        return pid;
    int fdIn = open(in.c_str(), O_RDONLY);
    int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // One path for both streams shares one descriptor, and so one file offset; two separate opens
    // would overwrite each other's output.
    int fdErr = out == err ? fdOut : open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // 126 means a stream could not be opened, 127 below that the program could not be started, as
    // shells report them.
    if (fdIn < 0 || fdOut < 0 || fdErr < 0)
        _exit(126);
    dup2(fdIn, STDIN_FILENO);
    dup2(fdOut, STDOUT_FILENO);
    dup2(fdErr, STDERR_FILENO);
    execvp(args[0], args.data());
    _exit(127);
}

int ExitStatus(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& argv, const std::string& input) {
    // Files, not pipes: a program that prints a lot can never block on a full pipe.
    TempDir dir;
    const auto in = dir.path() / "in", out = dir.path() / "out", err = dir.path() / "err";
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // child opens it.
    std::ofstream(in, std::ios::binary) << input;
    const pid_t pid = Spawn(argv, in, out, err);
    if (pid < 0)
        return {};
    int status = 0;
    waitpid(pid, &status, 0);
    return {ExitStatus(status), ReadFile(out), ReadFile(err)};
}

StartedProgram::StartedProgram(const std::vector<std::string>& argv, const std::filesystem::path& output)
    : pid_(Spawn(argv, "/dev/null", output, output)) {}

StartedProgram::~StartedProgram() {
    Kill();
}

// The first call reaps the child and keeps its status; later calls return the kept value.
int StartedProgram::Wait() {
    if (pid_ > 0) {
        int status = 0;
        waitpid(pid_, &status, 0);
        status_ = ExitStatus(status);
        pid_ = -1;
    }
    return status_;
}

void StartedProgram::Kill() {
    if (pid_ > 0)
        kill(pid_, SIGKILL);
    Wait();
}

bool StartedProgram::Running() {
    if (pid_ <= 0)
        return false;
    int status = 0;
    // With WNOHANG, 0 means the child has not ended. Otherwise this call has reaped it, so the
    // status is saved for Wait.
    if (waitpid(pid_, &status, WNOHANG) == 0)
        return true;
    status_ = ExitStatus(status);
    pid_ = -1;
    return false;
}

std::filesystem::path QuadviewPath() {
    return BinaryDir() / "app" / "quadview";
}

QuadviewRun RunQuadview(std::vector<std::string> args) {
    args.insert(args.begin(), QuadviewPath().string());
    ProgramResult r = RunProgram(args);
    return {r.status, r.out + r.err};
}

}  // namespace engine::testing
