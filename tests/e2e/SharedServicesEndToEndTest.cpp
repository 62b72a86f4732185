#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <random>

#include "engine/prefs/Prefs.h"
#include "game/progress/SaveAndLoad.h"
#include "game/services/HttpServicesClient.h"
#include "game/services/ServiceConfig.h"
#include "game/storedvalue/StoredValue.h"
#include "tests/support/FreshDatabase.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ServicesServer.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using engine::testing::QuadviewRun;
using engine::testing::RunQuadview;
using engine::testing::TempDir;

// The story's days as the main menu's scoreboard lists them: all cleared, the online boards open.
constexpr int STORY_DAYS[] = {6, 5, 3, 7, 3, 7, 7, 7};

std::string UniqueName(const std::string& stem) {
    return stem + " " + std::to_string(std::random_device{}() % 1000000);
}

// A server of the test's own on a database of its own: the leaderboards start empty.
class SharedServicesEndToEnd : public ::testing::Test {
protected:
    server::testing::FreshDatabase database;
    server::testing::ServicesServer services{database.conninfo()};
};

// One device: a preference file, the device's sign-ins beside it, and a password file.
struct Device {
    std::string url;
    TempDir dir;
    std::filesystem::path prefs = dir.path() / "prefs.sqlite";

    template <typename Write>
    void Store(Write&& write) {
        engine::Prefs::Open(prefs);
        write();
        engine::Prefs::Close();
    }
    template <typename Read>
    auto Stored(Read&& read) {
        engine::Prefs::Open(prefs, engine::Prefs::Access::READ_ONLY);
        auto value = read();
        engine::Prefs::Close();
        return value;
    }
    std::vector<std::string> Cleared() {
        return Stored([] {
            std::vector<std::string> names;
            for (const StageInfo& r :
                 SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY))
                if (r.GetIsCleared())
                    names.push_back(*r.GetStageName());
            std::sort(names.begin(), names.end());
            return names;
        });
    }
    // The game on this device, headless, against the test's server: named on the command line, or
    // (`named` false) as the device kept it from an earlier start.
    QuadviewRun Play(std::vector<std::string> args, bool named = true) {
        args.insert(args.begin(), {"--headless", "--prefs", prefs.string()});
        if (named)
            args.insert(args.end(), {"--services-url", url});
        return RunQuadview(args);
    }
    QuadviewRun SignIn(const std::string& name) {
        std::ofstream(dir.path() / "password") << "the password of " << name << "\n";
        return Play(
            {"--account", name, "--password-file", (dir.path() / "password").string(), "--frames", "30"});
    }
};

StageInfo Cleared(const std::string& name, int items, float seconds) {
    StageInfo r;
    r.SetStageName(name);
    r.SetIsCleared(true);
    r.SetClearTime(seconds);
    r.SetFirstClearTime(seconds);
    r.SetUsedItemNum(items);
    r.SetFirstUsedItemNum(items);
    r.SetTotalItemNum(items + 3);
    return r;
}

// The whole story cleared with `items` in each stage, both scores waiting to be posted.
void StoryCleared(Device& device, int items) {
    device.Store([&] {
        std::vector<StageInfo> records;
        for (int day = 1; day <= 8; ++day)
            for (int n = 1; n <= STORY_DAYS[day - 1]; ++n)
                if (day * 100 + n != 807)  // the ending counts no items
                    records.push_back(Cleared("Stage" + std::to_string(day * 100 + n), items, 20.0f));
        SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, records);
        engine::Prefs::SetString(SaveAndLoad::LATEST_UPDATE_TIME, "01/01/2026 10:00:00");
        engine::Prefs::SetInt(SaveAndLoad::IS_KAV_ALL_CLEARED, 1);
        engine::Prefs::SetInt(SaveAndLoad::RATE_POPPED_UP, 1);
        engine::Prefs::SetInt(SaveAndLoad::FIRST_LBOARD_TO_BE_UPDATED, 1);
        engine::Prefs::SetInt(SaveAndLoad::BEST_LBOARD_TO_BE_UPDATED, 1);
    });
}

bool Says(const QuadviewRun& run, const std::string& line) {
    return run.output.find(line) != std::string::npos;
}

TEST_F(SharedServicesEndToEnd, TwoPlayersPostAndEachSeesTheOtherRankedOnTheBoard) {
    Device fast{services.url()}, slow{services.url()};
    const std::string fastName = UniqueName("Fast"), slowName = UniqueName("Slow");
    StoryCleared(fast, 11);  // 44 stages: 484 items in 880 s
    StoryCleared(slow, 12);  // 528 items
    // The first start signs in; its scores wait for a start that finds the player signed in.
    for (auto [device, name] : {std::pair{&fast, fastName}, std::pair{&slow, slowName}}) {
        QuadviewRun first = device->SignIn(name);
        ASSERT_EQ(first.status, 0) << first.output;
        ASSERT_TRUE(Says(first, "Shared game services: signed in as " + name)) << first.output;
    }
    auto post = std::async(std::launch::async, [&] { return fast.Play({"--frames", "30"}); });
    QuadviewRun slowPost = slow.Play({"--frames", "30"});
    QuadviewRun fastPost = post.get();
    for (const QuadviewRun* run : {&fastPost, &slowPost}) {
        EXPECT_TRUE(Says(*run, "OnScorePosted - First Play: Success")) << run->output;
        EXPECT_TRUE(Says(*run, "OnScorePosted - Bset Play: Success")) << run->output;
    }
    EXPECT_EQ(fast.Stored([] { return engine::Prefs::GetInt(SaveAndLoad::FIRST_LBOARD_TO_BE_UPDATED, -1); }),
              0);

    // Both open the online leaderboard at once.
    const std::vector<std::string> open = {
        "--press", "Leaderboard Button", "--press", "Inner Leaderboard Button", "--frames", "120"};
    auto fastLooks = std::async(std::launch::async, [&] { return fast.Play(open); });
    QuadviewRun slowBoard = slow.Play(open);
    QuadviewRun fastBoard = fastLooks.get();
    EXPECT_TRUE(Says(fastBoard, "OnLeaderboardLoaded - FP: 2")) << fastBoard.output;
    EXPECT_TRUE(Says(fastBoard, "Local User Score (FIRST_PLAY): #1, 484000880")) << fastBoard.output;
    EXPECT_TRUE(Says(slowBoard, "OnLeaderboardLoaded - BP: 2")) << slowBoard.output;
    EXPECT_TRUE(Says(slowBoard, "Local User Score (BEST_PLAY): #2, 528000880")) << slowBoard.output;

    // And the board they read names them both, in that order.
    HttpServicesClient reader(services.url(), std::chrono::seconds(10));
    auto session = reader.Post(HttpServicesClient::SessionsPath(),
                               {{"displayName", fastName}, {"password", "the password of " + fastName}});
    reader.SetToken(session.body.value("token", ""));
    const std::string board =
        ServiceConfig::Parse(
            engine::testing::ReadFile(engine::testing::SourceDir() / "content/Services/Game Services.json"),
            "Game Services.json")
            .firstPlayLeaderboard;
    auto page = reader.Get(HttpServicesClient::ScoresPath(board));
    std::vector<std::string> ids;
    for (const auto& s : page.body["scores"]) ids.push_back(s["playerId"]);
    auto profiles = reader.Get(HttpServicesClient::PlayersPath() + "?ids=" + ids[0] + "," + ids[1]);
    std::map<std::string, std::string> names;
    for (const auto& p : profiles.body["players"]) names[p["playerId"]] = p["displayName"];
    EXPECT_EQ(names[ids[0]], fastName);
    EXPECT_EQ(names[ids[1]], slowName);
}

TEST_F(SharedServicesEndToEnd, OneAccountOnTwoDevicesEndsWithTheUnionOfTheirClears) {
    Device phone{services.url()}, tablet{services.url()};
    const std::string name = UniqueName("Both");
    for (Device* device : {&phone, &tablet}) {
        QuadviewRun first = device->SignIn(name);
        ASSERT_TRUE(Says(first, "Shared game services: signed in as " + name)) << first.output;
    }
    // Each clears a different stage at the same time; one commit may find the other's first.
    auto phonePlays = std::async(std::launch::async, [&] {
        return phone.Play({"--scene", "Stage101", "--autoplay"});
    });
    QuadviewRun tabletPlay = tablet.Play({"--scene", "Stage102", "--autoplay"});
    QuadviewRun phonePlay = phonePlays.get();
    ASSERT_EQ(phonePlay.status, 0) << phonePlay.output;
    ASSERT_EQ(tabletPlay.status, 0) << tabletPlay.output;
    auto holds = [](const std::vector<std::string>& cleared, const std::string& stage) {
        return std::find(cleared.begin(), cleared.end(), stage) != cleared.end();
    };
    EXPECT_TRUE(holds(phone.Cleared(), "Stage101"));
    EXPECT_TRUE(holds(tablet.Cleared(), "Stage102"));

    // Each synchronises at its next start (the phone last as well, for what the tablet brought), on
    // the server the device keeps from its first start.
    for (Device* device : {&phone, &tablet, &phone}) {
        QuadviewRun sync = device->Play({"--frames", "30"}, false);
        EXPECT_TRUE(Says(sync, "OnSavedDataOpened: SUCCESS")) << sync.output;
    }
    const std::vector<std::string> both = {"Stage101", "Stage102"};
    EXPECT_EQ(phone.Cleared(), both);
    EXPECT_EQ(tablet.Cleared(), both);

    HttpServicesClient cloud(services.url(), std::chrono::seconds(10));
    auto session = cloud.Post(HttpServicesClient::SessionsPath(),
                              {{"displayName", name}, {"password", "the password of " + name}});
    cloud.SetToken(session.body.value("token", ""));
    auto save = cloud.Get(
        HttpServicesClient::SavedGamePath(session.body.value("playerId", ""), "STAGE_INFO_PACKAGE_2"));
    ASSERT_TRUE(save.ok());
    std::vector<std::string> inCloud;
    const std::string text = save.body["bytes"];
    const auto package = std::get<StageInfoPackage>(DecodeStoredText(text, StoredKind::PACKAGE));
    for (const StageInfo& r : package.GetStageInfoList())
        if (r.GetIsCleared())
            inCloud.push_back(*r.GetStageName());
    std::sort(inCloud.begin(), inCloud.end());
    EXPECT_EQ(inCloud, both);
}

}  // namespace
}  // namespace game
