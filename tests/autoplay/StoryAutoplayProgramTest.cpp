#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/Prefs.h"
#include "game/common/Preferences.h"
#include "game/progress/SaveAndLoad.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StageRecords.h"
#include "tests/support/TempDir.h"

namespace engine::testing {
namespace {

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// The stages of the build whose sixth character is `kind`'s: a day digit for the story ("Stage101"
// to "Stage807", `story` true) or "A" for the extra content.
std::vector<std::string> BuildStages(bool story) {
    std::vector<std::string> stages;
    const nlohmann::json build = ReadJson(SourceDir() / "content" / "Scenes" / "build.json");
    for (const auto& title : build.at("scenes")) {
        const std::string name = title.get<std::string>();
        if (name.rfind("Stage", 0) != 0 || name.size() != 8)
            continue;
        const bool day = name[5] >= '1' && name[5] <= '9';
        if (story ? day : name[5] == 'A')
            stages.push_back(name);
    }
    return stages;
}

std::string Store(const std::vector<std::string>& args) {
    std::vector<std::string> argv{(BinaryDir() / "tools" / "store" / "quadview-store").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    const ProgramResult r = RunProgram(argv);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

// The whole game from a first start, as one player signed in to the local services: the story from
// day 1's first entry by every scene's next button to the ending and the menu, then the extra content
// opened from the menu and played to A14. It leaves every clear in the record list, both all-cleared
// flags and every achievement on the account; a second start finds nothing left to play.
TEST(StoryAutoplay, PlaysTheWholeGameFromTheMenuAndLeavesEveryClearAndAchievement) {
    TempDir dir;
    const std::string prefs = (dir.path() / "p.sqlite").string();
    const std::string services = (dir.path() / "s.sqlite").string();
    const std::vector<std::string> run{"--headless", "--strict",   "--autoplay", "--prefs",
                                       prefs,        "--services", services};
    std::vector<std::string> story = run;
    story.insert(story.end(), {"--story", "--account", "Reader"});
    const QuadviewRun r = RunQuadview(story);
    ASSERT_EQ(r.status, 0) << r.output;

    // Through the menu to day 1, then scene after scene in the order of the days, the midnight scenes
    // and the ending among them, home, and the extra content the same way.
    std::vector<std::string> steps{"Autoplay: choose the story", "Autoplay: open Stage101",
                                   "Autoplay: stage StageM01 started"};
    for (int day = 1; day <= 8; ++day) {
        const std::string midnight = "StageM0" + std::to_string(day);
        if (day > 1)
            steps.push_back("Autoplay: next scene " + midnight + " started");
        for (const std::string& stage : BuildStages(true))
            if (stage[5] == '0' + day)
                steps.push_back("Autoplay: next scene " + stage + " started");
    }
    steps.insert(steps.end(), {"Autoplay: the ending led to Main Scene", "Autoplay: the story cleared",
                               "Autoplay: choose the extra content", "Autoplay: stage StageA01 started"});
    for (const std::string& stage : BuildStages(false))
        if (stage != "StageA01")
            steps.push_back("Autoplay: next scene " + stage + " started");
    steps.insert(steps.end(),
                 {"Autoplay: next scene Main Scene started", "Autoplay: the extra content cleared"});
    size_t at = 0;
    for (const std::string& step : steps) {
        const size_t found = r.output.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << " after offset " << at << "\n" << r.output.substr(at);
        at = found;
    }

    const std::string list = Store({"list", "--prefs", prefs});
    for (bool storyStages : {true, false})
        for (const std::string& stage : BuildStages(storyStages))
            EXPECT_NE(list.find("{\"stageName\":\"" + stage + "\",\"isCleared\":true"), std::string::npos)
                << stage << "\n"
                << list;
    EXPECT_NE(list.find("IS_ALL_CLEARED = int 1"), std::string::npos) << list;
    EXPECT_NE(list.find("IS_RQ_ALL_CLEARED = int 1"), std::string::npos) << list;
    EXPECT_NE(list.find("ENDING_PLAYED = int 1"), std::string::npos) << list;

    const nlohmann::json reported = nlohmann::json::parse(Store({"services", "--services", services}));
    const nlohmann::json config = ReadJson(SourceDir() / "content" / "Services" / "Game Services.json");
    for (const auto& [name, id] : config.at("achievements").items()) {
        bool found = false;
        for (const auto& a : reported.at("achievements")) found = found || a.at("id") == id;
        EXPECT_TRUE(found) << name << " was not reported";
    }

    const QuadviewRun again = RunQuadview(run);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_NE(again.output.find("Autoplay: every stage is cleared: nothing is left to play"),
              std::string::npos)
        << again.output;
}

// With the story cleared, the menu autoplay goes on with the extra content's first stage.
TEST(StoryAutoplay, FromTheMenuGoesOnWithTheExtraContentOnceTheStoryIsCleared) {
    TempDir dir;
    const auto prefs = dir.path() / "p.sqlite";
    Prefs::Open(prefs);
    std::vector<game::StageInfo> records;
    for (const std::string& stage : BuildStages(true))
        records.push_back(game::Record(stage).Cleared().Best(30, 5).First(30, 5).Total(9));
    game::SaveAndLoad::SaveSerialized(game::SaveAndLoad::STAGE_INFO_LIST_KEY, records);
    game::prefs::IS_KAV_ALL_CLEARED.Set(1);
    Prefs::Close();
    const QuadviewRun r = RunQuadview({"--headless", "--strict", "--autoplay", "--prefs", prefs.string()});
    EXPECT_EQ(r.status, 0) << r.output;
    size_t at = 0;
    for (const char* step :
         {"Autoplay: choose the extra content", "Autoplay: open StageA01",
          "Autoplay: press the goal panel's home button", "Autoplay: back at the main menu"}) {
        at = r.output.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << r.output;
    }
}

TEST(StoryAutoplay, NamesTheSceneWhoseStepFailed) {
    TempDir dir;
    const auto content = dir.path() / "content";
    std::filesystem::copy(SourceDir() / "content", content, std::filesystem::copy_options::recursive);
    // Day 1 ends in a scene the build does not hold: the story stops at Stage106, naming it.
    const auto scene = content / "Scenes" / "Stage106.json";
    std::string text;
    {
        std::ifstream in(scene);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string next = "\"nextStageName\": \"StageM02\"";
    ASSERT_NE(text.find(next), std::string::npos);
    text.replace(text.find(next), next.size(), "\"nextStageName\": \"StageM09\"");
    std::ofstream(scene) << text;
    const QuadviewRun r =
        RunQuadview({"--headless", "--autoplay", "--story", "--content", content.string(), "--prefs",
                     (dir.path() / "p.sqlite").string(), "--services", (dir.path() / "s.sqlite").string()});
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(
        r.output.find("Autoplay: failed: step \"Stage106\": the next scene \"StageM09\" is not in the build"),
        std::string::npos)
        << r.output;
}

}  // namespace
}  // namespace engine::testing
