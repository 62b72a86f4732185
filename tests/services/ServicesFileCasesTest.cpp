// The services file as other programs, other versions and the player leave it. Each case opens it as
// the game does (LocalGameServices) and finds the file opened, or refused with a message that names
// it and says what to do while the file stays as it was; only a damaged file is set aside, and
// every damaged file is kept.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/services/LocalGameServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OtherProgram.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::testing::ReadFile;

void Sql(const fs::path& file, const char* sql) {
    ASSERT_TRUE(engine::testing::RunSql(file, sql)) << sql;
}

void MakeStore(const fs::path& file) {
    LocalGameServices(file).SignInAs("Ann");
}

using Holder = engine::testing::ChildProcess;

// Another program holding a write lock on the file for `seconds`, from when this returns.
Holder HoldWriteLock(const fs::path& file, int seconds) {
    return engine::testing::HoldWriteLock(
        file, "INSERT INTO accounts (name, display_name) VALUES ('Held', 'Held');", seconds);
}

// The game's opening of the file: "" when it opens, else the message it was refused with.
std::string Open(const fs::path& file) {
    try {
        LocalGameServices services(file);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

// The same, by a player who may not write the file (root may write anything, so a child gives up
// root first); the message comes back through a pipe.
std::string OpenAsAnotherUser(const fs::path& file) {
    int out[2];
    if (pipe(out) != 0)
        return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        const std::string message = Open(file);
        (void)!write(out[1], message.data(), message.size());
        _exit(0);
    }
    close(out[1]);
    std::string message;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    waitpid(pid, nullptr, 0);
    return message;
}

struct Case {
    const char* name;
    std::function<Holder(const fs::path& file)> arrange;
    std::string error;                   // empty: the file opens
    std::vector<std::string> keptBytes;  // the damaged files kept aside, by their content
    std::function<std::string(const fs::path& file)> act = Open;
    // The file after the case, or none: as it was before the act.
    std::function<void(const fs::path& file)> check = nullptr;
};

const std::string JUNK = "not a database, but someone's accounts";

TEST(ServicesFileCases, EachFileIsOpenedRefusedOrKeptAsItDeserves) {
    const Case cases[] = {
        {"busy: another program writes for 2 s",
         [](const fs::path& f) {
             MakeStore(f);
             return HoldWriteLock(f, 2);
         },
         "",
         {},
         Open,
         [](const fs::path& f) {
             auto names = LocalServiceDb(f).Accounts();
             EXPECT_EQ(names.size(), 2u) << "the other program's commit was waited for";
         }},
        {"still busy after the wait: refused, never set aside",
         [](const fs::path& f) {
             MakeStore(f);
             return HoldWriteLock(f, 7);
         },
         "is in use by another program and stayed locked for 5 s",
         {},
         Open,
         [](const fs::path& f) {
             EXPECT_EQ(LocalServiceDb(f).Accounts().size(), 2u) << "Ann and the holder";
         }},
        {"damaged three times in one second: three copies",
         [](const fs::path& f) {
             for (int i = 1; i <= 2; ++i) {
                 std::ofstream(f, std::ios::binary | std::ios::trunc) << JUNK << " " << i;
                 LocalGameServices open(f);
             }
             std::ofstream(f, std::ios::binary | std::ios::trunc) << JUNK << " 3";
             return Holder{};
         },
         "",
         {JUNK + " 1", JUNK + " 2", JUNK + " 3"},
         Open,
         [](const fs::path& f) {
             EXPECT_TRUE(LocalServiceDb(f).Accounts().empty()) << "a new file was begun";
         }},
        {"a directory",
         [](const fs::path& f) {
             fs::create_directories(f / "inside");
             return Holder{};
         },
         "is a directory, not a file; left untouched",
         {},
         Open,
         [](const fs::path& f) { EXPECT_TRUE(fs::is_directory(f / "inside")); }},
        {"a FIFO",
         [](const fs::path& f) {
             mkfifo(f.c_str(), 0600);
             return Holder{};
         },
         "is not a regular file (a FIFO); left untouched",
         {},
         Open,
         [](const fs::path& f) { EXPECT_TRUE(fs::is_fifo(f)); }},
        {"a symlink to a device",
         [](const fs::path& f) {
             fs::create_symlink("/dev/null", f);
             return Holder{};
         },
         "is not a regular file (a device or socket); left untouched",
         {},
         Open,
         [](const fs::path& f) { EXPECT_TRUE(fs::is_symlink(f)); }},
        {"another program's database",
         [](const fs::path& f) {
             Sql(f,
                 "CREATE TABLE scores_of_mine (name TEXT, points INTEGER); INSERT INTO scores_of_mine "
                 "VALUES ('a', 1);");
             return Holder{};
         },
         "is another program's database (its tables (scores_of_mine) are none of ours); left untouched",
         {}},
        {"ours, without one of our tables",
         [](const fs::path& f) {
             MakeStore(f);
             Sql(f, "DROP TABLE session;");
             return Holder{};
         },
         "was written by another version of the game (it has no table session); left untouched: open it "
         "with that version, or move it away to begin a new one",
         {}},
        {"ours, a table without one of our columns",
         [](const fs::path& f) {
             MakeStore(f);
             Sql(f, "DROP TABLE scores; CREATE TABLE scores (leaderboard TEXT, account_id INTEGER);");
             return Holder{};
         },
         "was written by another version of the game (its table scores lacks some of the columns "
         "leaderboard, account_id, value)",
         {}},
        {"read-only",
         [](const fs::path& f) {
             MakeStore(f);
             fs::permissions(f.parent_path(),
                             fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
             fs::permissions(f, fs::perms::owner_read | fs::perms::others_read);
             return Holder{};
         },
         "is read-only (the file may not be written); make it writable (chmod u+w), or move it away",
         {},
         OpenAsAnotherUser},
        {"an account name that is not UTF-8 text is refused at the door",
         [](const fs::path& f) {
             MakeStore(f);
             return Holder{};
         },
         "an account name must be UTF-8 text",
         {},
         [](const fs::path& f) {
             try {
                 LocalGameServices(f).SignInAs("Bo\xc3");
             } catch (const std::exception& e) {
                 return std::string(e.what());
             }
             return std::string();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::TempDir dir;
        const fs::path file = dir.path() / "services.sqlite";
        engine::testing::LogCapture log;
        Holder other = c.arrange(file);
        const std::string before = fs::is_regular_file(file) ? ReadFile(file) : "";
        const std::string error = c.act(file);
        if (c.error.empty()) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_NE(error.find(file.string()), std::string::npos)
                << "the message names the file: " << error;
            if (fs::is_regular_file(file) && !fs::is_symlink(file))
                EXPECT_EQ(ReadFile(file), before) << "the refused file is left as it was";
        }
        EXPECT_TRUE(other.Wait()) << "the other program's work went through";
        if (c.check)
            c.check(file);
        const std::vector<fs::path> kept = engine::StoreFile::KeptAside(file);
        ASSERT_EQ(kept.size(), c.keptBytes.size());
        for (size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(ReadFile(kept[i]), c.keptBytes[i]);
            EXPECT_TRUE(log.Contains(kept[i].string())) << "the log names " << kept[i];
        }
    }
}

// A file that fails under a request (another program holds it past the wait) fails that request as
// the service would, with a log line naming the file; the game goes on and the next request works.
TEST(ServicesFileCases, AFileThatFailsUnderARequestFailsTheRequestNotTheGame) {
    engine::testing::TempDir dir;
    const fs::path file = dir.path() / "services.sqlite";
    LocalGameServices services(file);
    services.SignInAs("Ann");
    engine::testing::LogCapture log;
    Holder holder = HoldWriteLock(file, 7);
    std::vector<ServiceStatus> statuses;
    auto commit = [&] {
        services.CommitSavedGame({"STAGE_INFO_PACKAGE_2", 0}, {1, 2, 3}, "d", 1.0,
                                 [&](ServiceStatus s, SavedGameHandle) { statuses.push_back(s); });
        ++engine::Time::frameCount;
        services.Pump();
    };
    commit();
    EXPECT_TRUE(holder.Wait());
    commit();
    EXPECT_EQ(statuses, (std::vector<ServiceStatus>{ServiceStatus::INTERNAL_ERROR, ServiceStatus::SUCCESS}));
    EXPECT_TRUE(log.Contains(
        "Local game services: CommitSavedGame STAGE_INFO_PACKAGE_2 failed: Services file " + file.string()));
}

}  // namespace
}  // namespace game
