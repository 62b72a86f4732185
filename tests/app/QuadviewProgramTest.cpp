/*
 * Runs the quadview program with real arguments and judges it by its exit status and the text it
 * prints. Runs that play scenes are headless and get a number of frames, so they end by
 * themselves, and their preferences go to a temporary folder. The statuses expected are 0 for a
 * good run, 1 for a run that failed and 2 for a command line that was refused. With --strict, an
 * error logged during the run also gives status 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace engine::testing {
namespace {

TEST(QuadviewProgram, OpensTheMainMenuWithoutArguments) {
    TempDir dir;
    QuadviewRun run =
        RunQuadview({"--headless", "--frames", "30", "--prefs", (dir.path() / "p.sqlite").string()});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Scene loaded: Main Scene"), std::string::npos) << run.output;
    // The menu starts the frame-rate manager (with the stored setting: off).
    EXPECT_NE(run.output.find("Optimization Manager - Anti-aliasing Enabled"), std::string::npos)
        << run.output;
}

TEST(QuadviewProgram, RunsTheEngineCheckByNameAndKeepsItsPreferences) {
    TempDir dir;
    std::string prefs = (dir.path() / "p.sqlite").string();
    // 120 frames give the scene time to reach its third blink. The second run looks only for the
    // run number, so 2 frames are enough there.
    QuadviewRun first =
        RunQuadview({"--headless", "--scene", "Engine Check", "--frames", "120", "--prefs", prefs});
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("Scene loaded: Engine Check"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("Engine check run 1"), std::string::npos);
    EXPECT_NE(first.output.find("Blink 3 of Lamp"), std::string::npos);
    EXPECT_NE(first.output.find("Placed Check Manager/Check Marker(Clone)"), std::string::npos);
    // The same preference file as the first run: the count goes from 1 to 2 only if the first
    // process stored it.
    QuadviewRun second =
        RunQuadview({"--headless", "--scene", "Engine Check", "--frames", "2", "--prefs", prefs});
    EXPECT_EQ(second.status, 0);
    EXPECT_NE(second.output.find("Engine check run 2"), std::string::npos) << second.output;
}

TEST(QuadviewProgram, FailsClearlyForABadSceneOrCommandLine) {
    TempDir dir;
    // The arguments are well formed and only the scene name is unknown, so this fails with status
    // 1, while the refused command lines below give 2.
    QuadviewRun missing = RunQuadview(
        {"--headless", "--scene", "Nowhere", "--frames", "1", "--prefs", (dir.path() / "p").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("No scene \"Nowhere\""), std::string::npos) << missing.output;
    QuadviewRun flag = RunQuadview({"--fly"});
    EXPECT_EQ(flag.status, 2);
    EXPECT_NE(flag.output.find("unknown option \"--fly\""), std::string::npos);
    QuadviewRun frames = RunQuadview({"--headless", "--frames", "many"});
    EXPECT_EQ(frames.status, 2);
    EXPECT_EQ(RunQuadview({"--help"}).status, 0);
    EXPECT_NE(RunQuadview({"--version"}).output.find("quadview 0.1.0"), std::string::npos);
}

// The player's own preference file goes under XDG_DATA_HOME, else HOME; with neither the game says
// what to set instead of keeping progress in whatever folder it was started from.
TEST(QuadviewProgram, KeepsItsFilesUnderTheDataHomeOrSaysWhatToSet) {
    TempDir dir;
    const std::string quadview = (BinaryDir() / "app" / "quadview").string();
    const auto run = [&](std::vector<std::string> env) {
        // The two variables are unset first, so the values of the machine running the test cannot
        // leak in, and -C starts the program in the temporary folder. The order of the parts
        // matters to env: its own options, then NAME=value pairs, then the program with its
        // arguments.
        std::vector<std::string> argv{"env", "-u", "HOME", "-u", "XDG_DATA_HOME", "-C", dir.path().string()};
        argv.insert(argv.end(), env.begin(), env.end());
        argv.insert(argv.end(), {quadview, "--headless", "--frames", "2"});
        return RunProgram(argv);
    };
    const ProgramResult without = run({});
    EXPECT_EQ(without.status, 1) << without.err;
    EXPECT_NE(
        without.err.find("quadview: neither XDG_DATA_HOME nor HOME is set, so there is no folder to keep "
                         "the preferences in: set one of them, or name the file with --prefs FILE"),
        std::string::npos)
        << without.err;
    // This check has to come before the next two runs, because they create their home and data
    // folders inside this same folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing written where the game was started";

    const ProgramResult home = run({"HOME=" + (dir.path() / "home").string()});
    EXPECT_EQ(home.status, 0) << home.err;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "home/.local/share/quadview/prefs.sqlite"));
    // HOME stays set here to show that XDG_DATA_HOME is used when both are present. The file under
    // home is left from the run before, so only the new one under data is looked for.
    const ProgramResult data =
        run({"HOME=" + (dir.path() / "home").string(), "XDG_DATA_HOME=" + (dir.path() / "data").string()});
    EXPECT_EQ(data.status, 0) << data.err;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/quadview/prefs.sqlite"));
}

// The shipped build, as a player's machine loads it: any error line fails the run.
TEST(QuadviewProgram, EveryBuildSceneRunsStrictWithoutAnError) {
    std::ifstream build(SourceDir() / "content/Scenes/build.json");
    // The list is copied out, since the parsed document is a temporary that is gone after this
    // statement; a reference into it would dangle.
    const auto scenes = nlohmann::json::parse(build).at("scenes");
    // With an empty list the loop would run nothing and the test would pass without having checked
    // a scene.
    ASSERT_FALSE(scenes.empty());
    // One preference file serves all the scenes, so each one starts with whatever the scenes
    // before it stored.
    TempDir dir;
    for (const auto& scene : scenes) {
        const std::string title = scene.get<std::string>();
        QuadviewRun run = RunQuadview({"--headless", "--strict", "--scene", title, "--frames", "120",
                                       "--prefs", (dir.path() / "prefs.sqlite").string()});
        EXPECT_EQ(run.status, 0) << title << "\n" << run.output;
    }
}

// A player's way through every panel of the main menu and back, in both languages: a line such as a
// trigger the content's animator does not have fails it.
TEST(QuadviewProgram, AStrictTourOfEveryMenuPanelLogsNoError) {
    TempDir dir;
    std::vector<std::string> args{"--headless", "--strict",
                                  "--frames",   "30",
                                  "--prefs",    (dir.path() / "p.sqlite").string(),
                                  "--services", (dir.path() / "s.sqlite").string(),
                                  "--account",  "Tour"};
    // The order is a path through the menu, so a button can be moved only together with the
    // presses that lead to it and back. Section 1 takes two presses of Next Button before Done
    // Button, sections 2 and 3 take one. KOR Button comes before ENG Button, so the tour ends in
    // English.
    for (const char* press :
         {"Play Button",     "Story Button", "List Back Button", "Main Button",     "Leaderboard Button",
          "Back Button",     "HowTo Button", "Section 1",        "Next Button",     "Next Button",
          "Done Button",     "Section 2",    "Next Button",      "Done Button",     "Section 3",
          "Next Button",     "Done Button",  "Main Button",      "Settings Button", "Back Button",
          "Language Button", "KOR Button",   "Language Button",  "ENG Button",      "Achievement Button",
          "Close Button"}) {
        // The option is repeated for each button, so the 26 names add 52 arguments, in the order
        // of the list.
        args.push_back("--press");
        args.push_back(press);
    }
    QuadviewRun run = RunQuadview(args);
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(QuadviewProgram, AStrictRunFailsNamingTheFirstErrorLogged) {
    TempDir dir;
    const auto content = dir.path() / "content";
    // The folders must exist before the files are written: an ofstream does not create them and
    // would fail without a word.
    std::filesystem::create_directories(content / "Scenes");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the program starts.
    std::ofstream(content / "Scenes/build.json") << R"({"scenes": ["Broken"]})";
    // The component is given no targetItemObject, and that is what its Awake reports as an
    // exception.
    std::ofstream(content / "Scenes/Broken.json")
        << R"({"kind": "scene", "objects": [{"name": "Slot", "rectTransform": {}, "components": [{"type": "ItemOnShelf"}]}]})";
    const std::vector<std::string> args{"--headless",
                                        "--frames",
                                        "3",
                                        "--content",
                                        content.string(),
                                        "--prefs",
                                        (dir.path() / "prefs.sqlite").string()};
    EXPECT_EQ(RunQuadview(args).status, 0) << "without --strict an error in a component is only logged";
    // The strict run differs from the one above by this single flag, so the change from status 0
    // to 1 comes from --strict and not from the content.
    std::vector<std::string> strict = args;
    strict.push_back("--strict");
    QuadviewRun run = RunQuadview(strict);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(
                  "quadview: strict: the run logged an error: Exception in Awake of Slot (ItemOnShelf): "
                  "Slot (ItemOnShelf): targetItemObject is not set"),
              std::string::npos)
        << run.output;
}

}  // namespace
}  // namespace engine::testing
