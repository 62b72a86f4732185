#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace engine::testing {
namespace {

// Strict: a play that logs any error fails, so every scene played here plays clean.
QuadviewRun Autoplay(const std::string& scene, const TempDir& dir, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--headless",
                                  "--strict",
                                  "--scene",
                                  scene,
                                  "--autoplay",
                                  "--prefs",
                                  (dir.path() / "p.sqlite").string()};
    args.insert(args.end(), more.begin(), more.end());
    return RunQuadview(args);
}

// The scenes of the build whose title starts with `prefix`.
std::vector<std::string> ShippedScenes(const std::string& prefix) {
    std::ifstream in(SourceDir() / "content" / "Scenes" / "build.json");
    std::vector<std::string> scenes;
    const nlohmann::json build = nlohmann::json::parse(in);
    for (const auto& title : build.at("scenes")) {
        if (title.get<std::string>().rfind(prefix, 0) == 0)
            scenes.push_back(title.get<std::string>());
    }
    return scenes;
}

// The puzzle stages of the build; midnight scenes ("StageM0N") and the ending are played by their
// own tests.
std::vector<std::string> ShippedStages() {
    std::vector<std::string> stages;
    for (const std::string& title : ShippedScenes("Stage"))
        if (title.rfind("StageM", 0) != 0 && title != "Stage807")
            stages.push_back(title);
    return stages;
}

// The scene a stage's goal panel or a midnight scene's day panel leads to, from its scene file.
std::string NextScene(const std::string& scene) {
    std::ifstream in(SourceDir() / "content" / "Scenes" / (scene + ".json"));
    const nlohmann::json file = nlohmann::json::parse(in);
    for (const auto& object : file.at("objects")) {
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            if (component.contains("nextScene"))
                return component.at("nextScene").get<std::string>();
            if (component.contains("nextStageName"))
                return component.at("nextStageName").get<std::string>().empty()
                           ? "Main Scene"
                           : component.at("nextStageName").get<std::string>();
        }
    }
    return "";
}

bool InBuild(const std::string& scene) {
    std::ifstream in(SourceDir() / "content" / "Scenes" / "build.json");
    const nlohmann::json build = nlohmann::json::parse(in);
    for (const auto& title : build.at("scenes"))
        if (title == scene)
            return true;
    return false;
}

// Each stage played as a player would, from its script to the first frame of the next scene, with
// the record then kept in the preference file.
TEST(Autoplay, PlaysEveryShippedStageToTheNextScene) {
    const std::vector<std::string> stages = ShippedStages();
    ASSERT_FALSE(stages.empty()) << "build.json lists no stage";
    for (const std::string& stage : stages) {
        SCOPED_TRACE(stage);
        TempDir dir;
        const QuadviewRun r = Autoplay(stage, dir);
        EXPECT_NE(r.output.find("Autoplay: drag "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("Autoplay: stage solved in "), std::string::npos) << r.output;
        const std::string next = NextScene(stage);
        if (!InBuild(next)) {
            // A successor built elsewhere: the autoplay says so rather than hang under the cover.
            EXPECT_EQ(r.status, 1);
            EXPECT_NE(r.output.find("the next scene \"" + next + "\" is not in the build"), std::string::npos)
                << r.output;
            continue;
        }
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("Autoplay: next scene " + next + " started"), std::string::npos) << r.output;
        const ProgramResult list = RunProgram({(BinaryDir() / "tools" / "store" / "quadview-store").string(),
                                               "list", "--prefs", (dir.path() / "p.sqlite").string()});
        EXPECT_NE(list.out.find("{\"stageName\":\"" + stage + "\",\"isCleared\":true"), std::string::npos)
            << list.out;
    }
}

// The running game needs only its content: no content-src beside it.
TEST(Autoplay, SolvesAStageFromTheContentAlone) {
    TempDir dir;
    const auto content = dir.path() / "content";
    std::filesystem::copy(SourceDir() / "content", content, std::filesystem::copy_options::recursive);
    const QuadviewRun r = Autoplay("Stage103", dir, {"--content", content.string()});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("Autoplay: stage solved in "), std::string::npos) << r.output;
}

// Stage101's plan: three squares grown to size 3 and moved into their views.
TEST(Autoplay, LogsEachAction) {
    TempDir dir;
    const QuadviewRun r = Autoplay("Stage101", dir);
    for (const char* line :
         {"Autoplay: drag Rectangle Overall from the shelf to world 2 (0, 0)\n",
          "Autoplay: select Rectangle Overall in world 2\n", "Autoplay: resize by RT to size 3\n",
          "Autoplay: move to (3, 3)\n", "Autoplay: move to (4, 0)\n", "Autoplay: move to (3, 0)\n"}) {
        EXPECT_NE(r.output.find(line), std::string::npos) << line << r.output;
    }
}

// Each midnight scene plays through its phrases, flings and word groups to the next scene; they run
// side by side, each with its own progress file.
// Watched to its end the ending records itself with its achievement; skipped part by part, without.
TEST(Autoplay, PlaysTheEndingThroughAndSkipsItToTheMainMenu) {
    TempDir watched, skipped;
    auto skipping = std::async(std::launch::async, [&] {
        return Autoplay("Stage807", skipped, {"--skip", "--strict"});
    });
    const QuadviewRun through = Autoplay("Stage807", watched, {"--strict"});
    const QuadviewRun skip = skipping.get();
    for (const QuadviewRun* r : {&through, &skip}) {
        EXPECT_EQ(r->status, 0) << r->output;
        EXPECT_NE(r->output.find("Autoplay: part 2 of the ending ended"), std::string::npos) << r->output;
        EXPECT_NE(r->output.find("Autoplay: the ending led to Main Scene"), std::string::npos) << r->output;
        EXPECT_NE(r->output.find("Local stage info updated: "), std::string::npos) << r->output;
    }
    EXPECT_NE(through.output.find("Achievement - Stage807"), std::string::npos) << through.output;
    EXPECT_EQ(through.output.find("Autoplay: skip"), std::string::npos) << through.output;
    EXPECT_EQ(skip.output.find("Achievement - Stage807"), std::string::npos) << skip.output;
    EXPECT_NE(skip.output.find("Autoplay: skip"), std::string::npos) << skip.output;
}

TEST(Autoplay, PlaysEveryShippedMidnightSceneToTheNextScene) {
    const std::vector<std::string> scenes = ShippedScenes("StageM");
    ASSERT_FALSE(scenes.empty()) << "build.json lists no midnight scene";
    std::vector<TempDir> dirs(scenes.size());
    std::vector<std::future<QuadviewRun>> runs;
    for (size_t i = 0; i < scenes.size(); ++i)
        runs.push_back(std::async(std::launch::async, [&, i] { return Autoplay(scenes[i], dirs[i]); }));
    for (size_t i = 0; i < scenes.size(); ++i) {
        SCOPED_TRACE(scenes[i]);
        const QuadviewRun r = runs[i].get();
        const std::string next = NextScene(scenes[i]);
        ASSERT_FALSE(next.empty()) << "no next scene in the scene file";
        if (InBuild(next)) {
            EXPECT_EQ(r.status, 0) << r.output;
            EXPECT_NE(r.output.find("Autoplay: next scene " + next + " started"), std::string::npos)
                << r.output;
        } else {
            EXPECT_EQ(r.status, 1);
            EXPECT_NE(r.output.find("the next scene \"" + next + "\" is not in the build"), std::string::npos)
                << r.output;
        }
        // The autoplay grabs each panel once and arranges only accepted orders: both achievements.
        const bool words = r.output.find("Autoplay: arrange ") != std::string::npos;
        const bool flings = r.output.find("Autoplay: fling ") != std::string::npos;
        if (words) {
            EXPECT_NE(r.output.find("Achievement - Midnight-Arrange"), std::string::npos) << r.output;
        }
        if (flings) {
            EXPECT_NE(r.output.find("Achievement - Midnight-Slide"), std::string::npos) << r.output;
        }
    }
}

TEST(Autoplay, FailsWhenTheStageDoesNotEnd) {
    TempDir dir;
    const QuadviewRun budget = Autoplay("Stage101", dir, {"--frames", "60"});
    EXPECT_EQ(budget.status, 1);
    EXPECT_NE(budget.output.find("Autoplay: failed: the frame budget of 60 frames ran out"),
              std::string::npos)
        << budget.output;
    EXPECT_EQ(budget.output.find("stage solved"), std::string::npos);
    const QuadviewRun noPuzzle = Autoplay("Engine Check", dir);
    EXPECT_EQ(noPuzzle.status, 1);
    EXPECT_NE(noPuzzle.output.find("the autoplay plays puzzle stages only"), std::string::npos)
        << noPuzzle.output;
    const QuadviewRun windowed = RunQuadview({"--scene", "Stage101", "--autoplay"});
    EXPECT_EQ(windowed.status, 2);
    EXPECT_NE(windowed.output.find("--autoplay runs headless only"), std::string::npos) << windowed.output;
}

}  // namespace
}  // namespace engine::testing
