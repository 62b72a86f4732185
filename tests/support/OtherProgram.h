#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

// Another program at work on a file a test opens: for the stores' tests of busy, shared and foreign
// files.
namespace engine::testing {

// A forked child; Wait answers whether it exited 0 (true when there is none).
struct ChildProcess {
    pid_t pid = -1;
    bool Wait();
};

// Another program holding a write transaction on `file` for `seconds`, with `sql` run inside it;
// returns once it holds the lock. Its Wait answers whether its commit went through.
ChildProcess HoldWriteLock(const std::filesystem::path& file, const std::string& sql, int seconds);

// Runs `sql` on `file` as another program would, creating the file when needed; false on an error.
bool RunSql(const std::filesystem::path& file, const std::string& sql);

}  // namespace engine::testing
