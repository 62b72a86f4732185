// The preference file as other programs leave it: busy, shared, damaged, or not ours at all. Nothing
// valid is ever set aside, every damaged file is kept, and what is not a preference store is refused.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/prefs/Prefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OtherProgram.h"
#include "tests/support/TempDir.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

using Child = ChildProcess;

void Sql(const fs::path& file, const char* sql) {
    ASSERT_TRUE(RunSql(file, sql)) << sql;
}

// Another program holding a write transaction on the file for `seconds`; returns once it holds it.
Child HoldWriteLock(const fs::path& file, int seconds) {
    // The qualified name is needed: inside the unnamed namespace this two-argument function hides
    // the three-argument one. The row it inserts, HELD = 7, is what the busy case reads back.
    return engine::testing::HoldWriteLock(file, "INSERT INTO prefs (key, kind, value) VALUES ('HELD', 0, 7);",
                                          seconds);
}

// Leaves a valid, closed store with exactly one key, so the next open starts from the file alone.
void MakeStore(const fs::path& file) {
    Prefs::Open(file);
    Prefs::SetInt("ENDING_PLAYED", 1);
    Prefs::Close();
}

// The temporary stream is destroyed at the end of the statement, so the bytes are on file before
// the caller opens it.
void WriteJunk(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// One row of the table. The loop calls arrange, opens the store, compares the error, waits for the
// other process, and only then runs check, so check sees the file after that process has finished.
struct Case {
    const char* name;
    // Leaves the file as the case needs; what it returns runs after the open.
    std::function<Child(const fs::path& file)> arrange;
    // Matched as a substring of the exception text, so only the telling part of the message is
    // given.
    std::string error;                   // empty: the store opens
    // Compared by index with the list of kept files, so the order matters: oldest damage first.
    std::vector<std::string> keptBytes;  // the damaged files kept aside, by their content
    std::function<void(const fs::path& file)> check = nullptr;
};

const std::string JUNK = "not a database, but someone's save";

TEST(PrefsFileCases, EachFileIsOpenedRefusedOrKeptAsItDeserves) {
    const Case cases[] = {
        {"busy: another connection writes for 2 s",
         [](const fs::path& f) {
             MakeStore(f);
             return HoldWriteLock(f, 2);
         },
         "",
         {},
         [](const fs::path&) {
             EXPECT_EQ(Prefs::GetInt("HELD"), 7) << "the holder's commit was waited for";
         }},
        {"still busy after the wait",
         [](const fs::path& f) {
             MakeStore(f);
             // Seven seconds outlast the wait inside the open, so the open fails. By the time
             // check runs the holder has ended, and opening the same file again must succeed with
             // the old value intact.
             return HoldWriteLock(f, 7);
         },
         "is in use by another program",
         {},
         [](const fs::path& f) {
             Prefs::Open(f);
             EXPECT_EQ(Prefs::GetInt("ENDING_PLAYED"), 1);
         }},
        {"two instances write one file",
         [](const fs::path& f) {
             MakeStore(f);
             // MakeStore has closed the store before the fork, which matters because an SQLite
             // connection must not be carried into a child process.
             pid_t pid = fork();
             if (pid == 0) {
                 Prefs::Open(f);
                 for (int i = 0; i < 40; ++i) Prefs::SetInt("CHILD_" + std::to_string(i), i);
                 // _exit skips destructors and exit handlers, so the child does not delete the
                 // temporary directory or run the test framework's shutdown in the parent's place.
                 _exit(0);
             }
             return Child{pid};
         },
         "",
         {},
         [](const fs::path&) {
             for (int i = 0; i < 40; ++i) Prefs::SetInt("PARENT_" + std::to_string(i), i);
         }},
        {"damaged",
         [](const fs::path& f) {
             WriteJunk(f, JUNK);
             return Child{};
         },
         "",
         {JUNK}},
        {"set aside twice in one second",
         [](const fs::path& f) {
             WriteJunk(f, JUNK + " 1");
             // This open sets the first damaged file aside; the loop's open does the same with the
             // second. Both must survive under different names although they may fall in the same
             // second.
             Prefs::Open(f);
             Prefs::Close();
             WriteJunk(f, JUNK + " 2");
             return Child{};
         },
         "",
         {JUNK + " 1", JUNK + " 2"}},
        {"a directory",
         [](const fs::path& f) {
             fs::create_directories(f / "inside");
             return Child{};
         },
         "is a directory",
         {},
         [](const fs::path& f) { EXPECT_TRUE(fs::is_directory(f / "inside")); }},
        {"a FIFO",
         [](const fs::path& f) {
             // Opening a FIFO for reading normally blocks until a writer appears, so the refusal
             // has to come without such an open or the test would hang here.
             mkfifo(f.c_str(), 0600);
             return Child{};
         },
         "is not a regular file (a FIFO)",
         {},
         [](const fs::path& f) { EXPECT_TRUE(fs::is_fifo(f)); }},
        {"another program's database",
         [](const fs::path& f) {
             Sql(f, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
             return Child{};
         },
         "another program's database",
         {},
         [](const fs::path& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             // Starts at -1 so that a query that fails cannot pass for a count of zero.
             int prefsTables = -1;
             // Counts every schema entry except the scores table. The callback stores the number
             // and returns 0 through the comma operator, since any other value would make SQLite
             // abort the query.
             sqlite3_exec(
                 db, "SELECT count(*) FROM sqlite_schema WHERE name != 'scores';",
                 [](void* n, int, char** v, char**) { return *static_cast<int*>(n) = std::atoi(v[0]), 0; },
                 &prefsTables, nullptr);
             sqlite3_close(db);
             EXPECT_EQ(prefsTables, 0) << "nothing was written into it";
         }},
        {"an empty path", [](const fs::path&) { return Child{}; }, "no file named", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The empty-path case is picked out by its name. The directory is still searched for kept
        // files below, so that case also proves nothing was set aside there.
        fs::path file = std::string(c.name) == "an empty path" ? fs::path() : dir.path() / "prefs.sqlite";
        LogCapture log;
        // Has to come before the open, so that the lock or the second writer is already under way
        // when the store is opened.
        Child other = c.arrange(file);
        std::string error;
        try {
            Prefs::Open(file);
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        if (c.error.empty()) {
            EXPECT_EQ(error, "");
            EXPECT_TRUE(Prefs::IsOpen());
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_FALSE(Prefs::IsOpen());
        }
        // A case without another process returns an empty Child, for which Wait must also report
        // success.
        EXPECT_TRUE(other.Wait()) << "the other program's work went through";
        if (c.check)
            c.check(file);
        const std::vector<fs::path> kept = StoreFile::KeptAside(dir.path() / "prefs.sqlite");
        // Fatal on purpose: the loop below indexes both lists with the same i and needs equal
        // lengths.
        ASSERT_EQ(kept.size(), c.keptBytes.size());
        for (size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(ReadFile(kept[i]), c.keptBytes[i]);
            EXPECT_TRUE(log.Contains(kept[i].string())) << "the log names " << kept[i];
        }
        // In the twice-damaged case the first file was set aside by an earlier open that has since
        // been closed, so the list of kept files has to outlive a close.
        if (Prefs::IsOpen() && !kept.empty()) {
            EXPECT_EQ(Prefs::TakeKeptAside(), kept) << "the next start learns of every kept file";
            EXPECT_TRUE(Prefs::TakeKeptAside().empty()) << "and hears of it once";
        }
        if (std::string(c.name) == "two instances write one file") {
            // MakeStore's one key, 40 from the child and 40 from the parent: 1 + 40 + 40 = 81. A
            // lost write would lower the count.
            EXPECT_EQ(Prefs::All().size(), 81u) << "every write of both instances is kept";
        }
        // The store is global, so it is closed before the next case, and before this case's
        // directory goes away. Refused cases reach this line with nothing open.
        Prefs::Close();
    }
}

// Takes one path through three states in turn: missing, damaged and valid. Read-only access must
// throw for the first two and leave the bytes as they were in the last two.
TEST(PrefsFileCases, ReadOnlyNeverCreatesWritesOrMovesAFile) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite";
    EXPECT_THROW(Prefs::Open(file, Prefs::Access::READ_ONLY), std::runtime_error);
    EXPECT_FALSE(fs::exists(file));
    WriteJunk(file, JUNK);
    try {
        Prefs::Open(file, Prefs::Access::READ_ONLY);
        // Reached only if the open did not throw; without it a damaged file that opened would pass
        // unnoticed.
        ADD_FAILURE() << "a damaged file opened";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("is damaged"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFile(file), JUNK);
    EXPECT_TRUE(StoreFile::KeptAside(file).empty());
    // The junk has to go first, or MakeStore's writing open would find it and set it aside.
    fs::remove(file);
    MakeStore(file);
    const std::string before = ReadFile(file);
    Prefs::Open(file, Prefs::Access::READ_ONLY);
    EXPECT_EQ(Prefs::GetInt("ENDING_PLAYED"), 1);
    EXPECT_THROW(Prefs::SetInt("X", 1), std::runtime_error);
    Prefs::Close();
    // Comparing the whole file shows that neither the open, the read, the rejected write nor the
    // close changed a byte.
    EXPECT_EQ(ReadFile(file), before);
}

}  // namespace
}  // namespace engine::testing
