/*
 * Plays a second program using a SQLite file, either by a forked child that holds an exclusive
 * transaction or by a separate connection in this process.
 */
#include "tests/support/OtherProgram.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::testing {

bool ChildProcess::Wait() {
    if (pid < 0)
        return true;
    int status = 0;
    waitpid(pid, &status, 0);
    // Forgets the reaped pid, so a later Wait does not wait on it again.
    pid = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ChildProcess HoldWriteLock(const std::filesystem::path& file, const std::string& sql, int seconds) {
    int ready[2];
    if (pipe(ready) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        bool ok =
            sqlite3_exec(db, ("BEGIN EXCLUSIVE; " + sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        (void)!write(ready[1], "x", 1);
        sleep(static_cast<unsigned>(seconds));
        ok = ok && sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        // _exit skips the exit handlers and stream buffers inherited from the test process.
        _exit(ok ? 0 : 1);
    }
    // Blocks until the child has tried to take the lock. A failed attempt also sends the byte and
    // shows up later as false from Wait.
    char c;
    (void)!read(ready[0], &c, 1);
    close(ready[0]);
    close(ready[1]);
    return {pid};
}

bool RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

}  // namespace engine::testing
