/*
 * Checks the services that live in a local file, from single calls up to the whole program. The
 * fixture gives each test a fresh temporary file and steps frames by hand, since completions
 * arrive only when the services are pumped. Durability is tested with real processes: a forked
 * child writes, ends or is killed, and the parent then opens the same file. The remaining tests
 * cover the strict reading of the service configuration and the program's start with a good and a
 * refused services file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/services/LocalGameServices.h"
#include "game/services/ServiceConfig.h"
#include "game/storedvalue/StoredValue.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using engine::testing::TempDir;

// Runs `body` in a child process that ends without cleaning up, as a killed or finished game does.
template <typename F>
void InChild(F body) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Expectations that fail in here are recorded in the child only; the parent judges nothing
        // but the exit status.
        body();
        // Keeps the child from returning into the test runner and running the remaining tests a
        // second time. It also skips exit handlers and static destructors.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal fails here as well, because WIFEXITED is then false.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The same arguments give the same bytes, so tests compare a stored package by building it again.
// Three records become Stage100 to Stage102 with 0, 1 and 2 used items.
std::vector<uint8_t> PackageBytes(int records, const std::string& stamp) {
    StageInfoPackage package;
    std::vector<StageInfo> list(records);
    for (int i = 0; i < records; ++i) {
        list[i].SetStageName("Stage" + std::to_string(100 + i));
        list[i].SetIsCleared(true);
        list[i].SetUsedItemNum(i);
    }
    package.SetStageInfoList(list);
    package.SetLatestUpdateTime(stamp);
    return SerializeStoredValue(package);
}

class LocalServices : public ::testing::Test {
protected:
    // A request made inside a completion needs a further frame for its own answer, so chained
    // calls have to ask for several frames.
    void Frame(LocalGameServices& s, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++engine::Time::frameCount;
            s.Pump();
        }
    }
    void TearDown() override { engine::Application::internetReachable = true; }
    TempDir dir;
    // Must stay declared after `dir`, as members are initialised in order and this one uses its
    // path.
    std::filesystem::path file = dir.path() / "services.sqlite";
};

TEST_F(LocalServices, EverythingSurvivesARestartOfTheProcess) {
    InChild([&] {
        LocalGameServices s(file);
        s.SignInAs("Ann");
        // The commit is requested only once the open has completed, so it cannot finish in the
        // same frame; the three frames below leave room for both.
        s.OpenSavedGame("STAGE_INFO_PACKAGE_2", [&](ServiceStatus, SavedGameHandle h) {
            s.CommitSavedGame(h, PackageBytes(3, "first"), "d", 12.5, [](ServiceStatus, SavedGameHandle) {});
        });
        s.ReportScore("CgkIqv44094C95E1", 500003600, [](bool) {});
        s.ReportScore("CgkIqv44094C95E1", 600000000, [](bool) {});  // worse: the best stays
        s.ReportAchievement("CgkIqv1FECDBA774", [](bool) {});
        Frame(s, 3);
    });
    // Opened after the child has ended, so whatever it shows came from the file, including the
    // sign-in, which is not repeated here.
    LocalGameServices s(file);
    ASSERT_TRUE(s.IsSignedIn());
    EXPECT_EQ(s.PlayerName(), "Ann");
    std::vector<uint8_t> bytes;
    s.OpenSavedGame("STAGE_INFO_PACKAGE_2", [&](ServiceStatus status, SavedGameHandle h) {
        EXPECT_EQ(status, ServiceStatus::SUCCESS);
        EXPECT_EQ(h.version, 1);
        s.ReadSavedGame(h, [&](ServiceStatus, std::vector<uint8_t> b) { bytes = b; });
    });
    ScorePage page;
    s.LoadScores("CgkIqv44094C95E1", 50, [&](ScorePage p) { page = p; });
    Frame(s, 3);
    EXPECT_EQ(bytes, PackageBytes(3, "first"));
    ASSERT_TRUE(page.playerScore);
    // The lower of the two reported values is kept, even though the higher one was reported later.
    EXPECT_EQ(page.playerScore->value, 500003600);
    EXPECT_EQ(s.db().Unlocked(s.PlayerId()).count("CgkIqv1FECDBA774"), 1u);

    s.SignOut();
    // Opened while the first instance still exists, so the sign-out must already be in the file
    // and not wait for a destructor.
    LocalGameServices again(file);
    EXPECT_FALSE(again.IsSignedIn());
}

// Each trial lets a child commit without pause, kills it at a random moment and checks that the
// file holds either the earlier saved game or a complete newer one.
TEST_F(LocalServices, AKillDuringACommitLeavesTheEarlierSavedGameWhole) {
    const std::string account = LocalServiceDb(file).EnsureAccount("Ann").id;
    // The fixed seed repeats the sequence of delays, though where in a commit each kill lands
    // still varies.
    std::mt19937 random(1234);
    int newer = 0;
    for (int trial = 0; trial < 50; ++trial) {
        LocalServiceDb before(file);
        const LocalServiceDb::SavedGame earlier = before.OpenSavedGame(account, "STAGE_INFO_PACKAGE_2");
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child opens the file itself instead of using the object inherited through fork.
            LocalServiceDb db(file);
            // Has no end of its own; only the kill stops it, so the child never reaches the checks
            // below. Committing on version v stamps the package "trial v" and stores it as version
            // v + 1. The 400 records make each write larger and easier to interrupt.
            for (int64_t v = earlier.version;; ++v)
                db.Commit(account, "STAGE_INFO_PACKAGE_2", v, PackageBytes(400, "trial " + std::to_string(v)),
                          "d", 1);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(200, 20000)(random)));
        kill(pid, SIGKILL);
        // Waits until the child is really gone, so nothing writes while the file is checked.
        waitpid(pid, nullptr, 0);
        LocalServiceDb after(file);
        const LocalServiceDb::SavedGame now = after.OpenSavedGame(account, "STAGE_INFO_PACKAGE_2");
        ASSERT_GE(now.version, earlier.version) << "trial " << trial;
        if (now.version == earlier.version) {
            EXPECT_EQ(now.bytes, earlier.bytes) << "trial " << trial;
        } else {
            // If the earlier version was 7 and one commit got through, the file shows version 8
            // with the stamp "trial 7", hence the minus one below.
            ++newer;
            // Whole: the package of exactly the version it claims.
            EXPECT_EQ(now.bytes, PackageBytes(400, "trial " + std::to_string(now.version - 1)))
                << "trial " << trial;
        }
    }
    // Without at least one commit completed, the trials would have compared only unchanged files.
    EXPECT_GT(newer, 0);
}

TEST_F(LocalServices, SignInAsksThePlayerWhoMayRefuseAndOfflineFailsEveryRequest) {
    LocalGameServices s(file);
    std::vector<SignInResult> results;
    std::optional<std::string> answer;
    // A value no real count gives here, so a zero proves that the handler ran and was offered no
    // accounts.
    size_t accountsShown = 99;
    // Reads `answer` when it is called: still empty for the first sign-in, which makes it a
    // refusal, and "Bo" for the second.
    s.askPlayer = [&](const auto& accounts, auto reply) {
        accountsShown = accounts.size();
        reply(answer);
    };
    s.SignIn([&](SignInResult r) { results.push_back(r); });
    EXPECT_TRUE(results.empty());  // never inside the call
    Frame(s);
    EXPECT_EQ(accountsShown, 0u);
    answer = "Bo";
    s.SignIn([&](SignInResult r) { results.push_back(r); });
    Frame(s);
    EXPECT_EQ(results, (std::vector<SignInResult>{SignInResult::REFUSED, SignInResult::SIGNED_IN}));
    EXPECT_EQ(s.PlayerName(), "Bo");

    engine::Application::internetReachable = false;
    std::vector<ServiceStatus> statuses;
    // Starts as true so that only a completion can turn it false.
    bool posted = true;
    s.OpenSavedGame("S", [&](ServiceStatus st, SavedGameHandle) { statuses.push_back(st); });
    s.ReportScore("CgkIqv44094C95E1", 1, [&](bool ok) { posted = ok; });
    Frame(s);
    s.SignOut();
    s.SignIn([&](SignInResult r) { results.push_back(r); });
    Frame(s);
    EXPECT_EQ(statuses, std::vector<ServiceStatus>{ServiceStatus::NETWORK_ERROR});
    EXPECT_FALSE(posted);
    // Being offline is reported as FAILED, distinct from REFUSED, which stands for the player's
    // own choice.
    EXPECT_EQ(results.back(), SignInResult::FAILED);
}

TEST(ServiceConfigFile, TheContentsFileReadsAndBadOnesNameTheKeyOrTheLine) {
    const std::string good = R"({"savedGame": "STAGE_INFO_PACKAGE_2",
        "leaderboards": {"FIRST_PLAY": "CgkIqv76BB794585", "BEST_PLAY": "CgkIqv44094C95E1"},
        "achievements": {"STAGE106_CLEAR": "CgkIqv1FECDBA774"}})";
    EXPECT_EQ(ServiceConfig::Parse(good, "f").AchievementId("STAGE106_CLEAR"), "CgkIqv1FECDBA774");
    struct Case {
        const char* json;
        const char* mentions;
    };
    // Needs to outlive `cases`, which keeps a pointer into it. The 1025th bracket is the first one
    // past the limit, hence column 1025.
    const std::string deep = std::string(2000, '[') + std::string(2000, ']');
    // The column in a syntax message is that of the last character read. In the duplicate case the
    // second key spans columns 20 to 30, so the message says 30; the lone brace is noticed one
    // past its end, at column 2.
    const Case cases[] = {
        {"{", "f:1:2: syntax error"},
        // As strict as a scene: each names the file, the line and the column.
        {"{\n  \"savedGame\": 1e400}", "f:2:20: number overflow parsing '1e400'"},
        {R"({"savedGame": "A", "savedGame": "B"})", "f:1:30: the key \"savedGame\" is given twice"},
        {deep.c_str(), "f:1:1025: nested deeper than 1024 levels"},
        {R"({"leaderboards": {}, "achievements": {}})", "\"savedGame\""},
        {R"({"savedGame": "S", "leaderboards": {"FIRST_PLAY": "short", "BEST_PLAY": "CgkIqv44094C95E1"},
            "achievements": {}})",
         "\"FIRST_PLAY\" is \"short\""},
        {R"({"savedGame": "S", "leaderboards": {"FIRST_PLAY": "CgkIqv76BB794585", "BEST_PLAY": "CgkIqv44094C95E1"},
            "achievements": {"X": "CgkIqv1FECDBA7'4"}})",
         "\"X\""},
    };
    for (const Case& c : cases) {
        try {
            ServiceConfig::Parse(c.json, "f");
            // Reached only if the text was accepted. It records the failure without throwing, so
            // the remaining cases still run.
            ADD_FAILURE() << c.json;
        } catch (const ServiceConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(ServicesProgram, AnAccountGivenAtStartStaysSignedInAndTheStoreToolShowsIt) {
    TempDir dir;
    const auto services = (dir.path() / "svc.sqlite").string();
    const auto prefs = (dir.path() / "prefs.sqlite").string();
    auto run =
        engine::testing::RunQuadview({"--headless", "--prefs", prefs, "--services", services, "--account",
                                      "Ann", "--scene", "Services Check", "--frames", "12"});
    ASSERT_EQ(run.status, 0) << run.output;
    // The second run names no account, so the signed-in state shown below must have been kept in
    // the services file.
    run = engine::testing::RunQuadview({"--headless", "--prefs", prefs, "--services", services, "--scene",
                                        "Services Check", "--frames", "12"});
    ASSERT_EQ(run.status, 0) << run.output;
    const auto tool =
        engine::testing::RunProgram({(engine::testing::BinaryDir() / "tools/store/quadview-store").string(),
                                     "services", "--services", services});
    ASSERT_EQ(tool.status, 0) << tool.err;
    const auto json = nlohmann::json::parse(tool.out);
    // Still one account after two runs: the second start added none.
    ASSERT_EQ(json["accounts"].size(), 1u);
    EXPECT_EQ(json["accounts"][0]["name"], "Ann");
    EXPECT_EQ(json["accounts"][0]["signedIn"], true);
    // The first run's start synchronised the empty cloud with the local records.
    ASSERT_EQ(json["savedGames"].size(), 1u) << tool.out;
    EXPECT_EQ(json["savedGames"][0]["name"], "STAGE_INFO_PACKAGE_2");
    EXPECT_TRUE(json["savedGames"][0]["package"].contains("latestUpdateTime")) << tool.out;
}

TEST(ServicesProgram, AServicesFileItRefusesStopsTheStartWithItsMessage) {
    TempDir dir;
    const auto services = dir.path() / "services.sqlite";
    // Creates a directory at the very path where the file is expected, with something inside it so
    // that any removal would show.
    std::filesystem::create_directories(services / "inside");
    const auto run =
        engine::testing::RunQuadview({"--headless", "--prefs", (dir.path() / "prefs.sqlite").string(),
                                      "--services", services.string(), "--frames", "3"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("quadview: Services file " + services.string() + ": is a directory"),
              std::string::npos)
        << run.output;
    // The refused start must leave what it found in place.
    EXPECT_TRUE(std::filesystem::is_directory(services / "inside"));
}

}  // namespace
}  // namespace game
