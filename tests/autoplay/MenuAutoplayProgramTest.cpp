#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace engine::testing {
namespace {

// The extra arguments go after the fixed ones; each caller passes its own temporary directory, so
// no run sees another's preferences.
QuadviewRun FromTheMenu(const TempDir& dir, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--headless", "--autoplay", "--prefs", (dir.path() / "p.sqlite").string()};
    args.insert(args.end(), more.begin(), more.end());
    return RunQuadview(args);
}

// A first start with no preferences: through the menu's buttons to the first stage, which opens with
// the first day's midnight scene, played, and home through the goal panel; the return home makes no
// second sign-in. Strict: every text on the way, the stage lists' titles among them, is in its table.
TEST(MenuAutoplay, PlaysTheFirstStageFromTheMenuAndComesHome) {
    TempDir dir;
    const QuadviewRun r = FromTheMenu(dir, {"--strict"});
    ASSERT_EQ(r.status, 0) << r.output;
    const std::vector<std::string> steps = {"Autoplay: press play",
                                            "Autoplay: choose the story",
                                            "Autoplay: open Stage101",
                                            "Autoplay: stage StageM01 started",
                                            "Autoplay: next scene Stage101 started",
                                            "Autoplay: stage solved in ",
                                            "Autoplay: press the goal panel's home button",
                                            "Autoplay: next scene Main Scene started",
                                            "Autoplay: back at the main menu"};
    size_t at = 0;
    for (const std::string& step : steps) {
        const size_t found = r.output.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << " after offset " << at << "\n" << r.output;
        at = found;
    }
    const std::string home = r.output.substr(r.output.find("Autoplay: press the goal panel's home button"));
    EXPECT_EQ(home.find("Autoplay: decline the sign-in"), std::string::npos) << "no sign-in on the way back";
}

TEST(MenuAutoplay, NamesTheStepThatCannotBeDone) {
    TempDir dir;
    const auto content = dir.path() / "content";
    std::filesystem::copy(SourceDir() / "content", content, std::filesystem::copy_options::recursive);
    // Content without the scene the first entry opens, the first day's midnight: the entry shows but
    // opens nothing.
    std::filesystem::remove(content / "Scenes" / "StageM01.json");
    const QuadviewRun r = FromTheMenu(dir, {"--content", content.string()});
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("step \"the entry\""), std::string::npos) << r.output;
}

}  // namespace
}  // namespace engine::testing
