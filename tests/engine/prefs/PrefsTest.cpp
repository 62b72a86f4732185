/*
 * Exercises the preference store through its static interface, with a fresh file opened before
 * each test and closed after it. Values are written and read back in the same session, after a
 * reopen, and after a process that wrote them was killed. The last test replaces the store with
 * junk and follows it to the file kept aside. Because the open store is global, tests that fork or
 * rewrite the file close it first.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/prefs/Prefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine::testing {
namespace {

class PrefsStore : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Open(file); }
    void TearDown() override { Prefs::Close(); }
    TempDir dir;
    // Declared after dir because its initialiser uses dir, and members are initialised in
    // declaration order.
    std::filesystem::path file = dir.path() / "data" / "prefs.sqlite";
};

TEST_F(PrefsStore, ValuesOfEachKindWithDefaultsForAbsentOrOtherKinds) {
    EXPECT_EQ(Prefs::GetInt("OPT_MODE", 1), 1);
    EXPECT_EQ(Prefs::GetString("LOCALIZATION"), "");
    Prefs::SetInt("OPT_MODE", 0);
    Prefs::SetFloat("VOLUME", 0.25f);
    Prefs::SetString("LOCALIZATION", "한국어 text");
    EXPECT_EQ(Prefs::GetInt("OPT_MODE", 1), 0);
    EXPECT_EQ(Prefs::GetFloat("VOLUME"), 0.25f);
    EXPECT_EQ(Prefs::GetString("LOCALIZATION"), "한국어 text");
    EXPECT_EQ(Prefs::GetInt("LOCALIZATION", -1), -1) << "a string is not an int";
    // Setting a key again replaces its kind as well as its value, so the int read falls back to
    // its default of 7.
    Prefs::SetString("OPT_MODE", "now a string");
    EXPECT_EQ(Prefs::GetInt("OPT_MODE", 7), 7);
    EXPECT_TRUE(Prefs::HasKey("VOLUME"));
    Prefs::DeleteKey("VOLUME");
    EXPECT_FALSE(Prefs::HasKey("VOLUME"));
    // VOLUME is gone, which leaves OPT_MODE and LOCALIZATION.
    EXPECT_EQ(Prefs::All().size(), 2u);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("OPT_MODE"));
    EXPECT_TRUE(Prefs::All().empty());
}

TEST_F(PrefsStore, KeysAreDataNotSql) {
    // Pasted into a statement, this key would end the string literal and drop the table; bound as
    // a parameter it is ordinary text.
    std::string key = "x'); DROP TABLE prefs; --";
    Prefs::SetString(key, "v");
    EXPECT_EQ(Prefs::GetString(key), "v");
    EXPECT_EQ(Prefs::All().size(), 1u);
}

TEST_F(PrefsStore, ValuesSurviveClosingAndReopening) {
    Prefs::SetInt("ENDING_PLAYED", 1);
    Prefs::SetString("STAGE_INFO_LIST_2", std::string(5000, 'A'));
    Prefs::Close();
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("ENDING_PLAYED"), 1);
    EXPECT_EQ(Prefs::GetString("STAGE_INFO_LIST_2").size(), 5000u);
}

TEST_F(PrefsStore, AProcessKilledRightAfterASetLosesNothing) {
    // The child must open its own connection, since SQLite's must not cross a fork.
    Prefs::Close();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Prefs::Open(file);
        Prefs::SetInt("IS_ALL_CLEARED", 1);
        Prefs::SetString("LATEST_PLAYED_STAGE", "Stage203");
        raise(SIGKILL);  // no close, no destructors, no flush
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Proves the child got as far as the kill instead of exiting earlier.
    ASSERT_TRUE(WIFSIGNALED(status));
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("IS_ALL_CLEARED"), 1);
    EXPECT_EQ(Prefs::GetString("LATEST_PLAYED_STAGE"), "Stage203");
}

TEST_F(PrefsStore, AnUnreadableFileIsKeptAsideAndReported) {
    Prefs::Close();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << "this is not a database, but it is someone's save";
    LogCapture log;
    Prefs::Open(file);
    ASSERT_TRUE(log.Contains("is unreadable"));
    std::filesystem::path aside;
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path())) {
        if (e.path().filename().string().find(".unreadable-") != std::string::npos)
            aside = e.path();
    }
    ASSERT_FALSE(aside.empty());
    EXPECT_TRUE(log.Contains(aside.string()));
    std::stringstream kept;
    kept << std::ifstream(aside).rdbuf();
    EXPECT_EQ(kept.str(), "this is not a database, but it is someone's save");
    // The path must hold a working new store once the junk has been moved.
    Prefs::SetInt("FRESH", 1);
    EXPECT_EQ(Prefs::GetInt("FRESH"), 1);
}

}  // namespace
}  // namespace engine::testing
