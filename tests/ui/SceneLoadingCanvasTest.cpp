/*
 * Drives the loading cover frame by frame with a fixed time step and checks its colour, its fade
 * and its visibility. Some tests set the state or the colour directly on the cover, while others
 * go through LoadScene and step until the cover hides itself. The cover is a single instance made
 * on demand, and it outlives the scene it was made in. Stepping loops have an upper bound, so a
 * cover that never hides ends in a failed check and not in an endless run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/registry/ComponentRegistry.h"
#include "game/ui/SceneLoadingCanvas.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::AsyncOperation;
using engine::Color;
using engine::testing::EngineHarness;
using engine::testing::SourceDir;
using State = SceneLoadingCanvasState;

// Starts each test in the "Engine Check" scene with no cover made yet.
class LoadingCover : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        h.LoadScene("Engine Check");
    }
    // Instance() makes the cover when there is none. A test that has to prove that none was made
    // must look at the instance field before it calls this or Showing().
    SceneLoadingCanvas& Cover() { return *SceneLoadingCanvas::Instance(); }
    bool Showing() { return Cover().gameObject()->activeSelf(); }
    float BarScale() { return Cover().progressBarRect->localScale().x; }

    EngineHarness h{SourceDir() / "content", 0.05};  // a fade-in step of 0.15
};

struct ThemeCase {
    const char* title;
    // A function and not a colour, because the expected value is read from the cover itself, and
    // the cases are built before any fixture has made one.
    Color (*expected)(SceneLoadingCanvas&);
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one LoadingCover already has.
class Themes : public LoadingCover, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(Themes, TheBarTakesTheTargetsTheme) {
    SceneLoadingCanvas& c = Cover();
    // Cleared first, so a colour that was there before cannot pass for the one SetColor chose.
    c.progressBarColor = Color::clear();
    c.SetColor(GetParam().title);
    EXPECT_EQ(c.progressBarColor, GetParam().expected(c)) << GetParam().title;
    EXPECT_TRUE(h.log.Contains(std::string("Load Scene (Set Color): ") + GetParam().title));
}

// Seven titles take their colour from a ColorManager. The last takes midnightColor, a plain colour
// of the cover, which is why the next test compares it apart from the five themes.
INSTANTIATE_TEST_SUITE_P(
    Titles, Themes,
    ::testing::Values(ThemeCase{"Main Scene", [](SceneLoadingCanvas& c) { return c.green->mainColor; }},
                      ThemeCase{"Engine Check", [](SceneLoadingCanvas& c) { return c.green->mainColor; }},
                      ThemeCase{"Stage106", [](SceneLoadingCanvas& c) { return c.green->mainColor; }},
                      ThemeCase{"Stage303", [](SceneLoadingCanvas& c) { return c.yellow->mainColor; }},
                      ThemeCase{"Stage503", [](SceneLoadingCanvas& c) { return c.blue->mainColor; }},
                      ThemeCase{"Stage807", [](SceneLoadingCanvas& c) { return c.pink->mainColor; }},
                      ThemeCase{"StageA08", [](SceneLoadingCanvas& c) { return c.RQGrey->mainColor; }},
                      ThemeCase{"StageM04", [](SceneLoadingCanvas& c) { return c.midnightColor; }}));

TEST_F(LoadingCover, TheFiveThemesDifferAndOnlyTheGreyIsTheExtraContents) {
    SceneLoadingCanvas& c = Cover();
    ColorManager* themes[] = {c.green, c.yellow, c.blue, c.pink, c.RQGrey};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(themes[i]->isRQ, i == 4);
        // Starting at i + 1 compares each pair once: 4 + 3 + 2 + 1 = 10 pairs.
        for (size_t j = i + 1; j < 5; ++j) EXPECT_NE(themes[i]->mainColor, themes[j]->mainColor);
        EXPECT_NE(themes[i]->mainColor, c.midnightColor);
    }
}

TEST_F(LoadingCover, ALoadDoneWithinOneFrameNeverReachesFullOpacityAndEndsHiddenAtZero) {
    SceneLoadingCanvas& c = Cover();
    auto op = std::make_shared<AsyncOperation>();
    op->isDone = true;
    op->progress = 1.0f;
    // The operation is already done when the fade-in starts. The first step still raises alpha
    // from 0 to 0.15, then turns to FADE_OUT and drops the operation, so the cover is seen only
    // faintly.
    c.SetState(State::FADE_IN, op);
    h.Step();
    EXPECT_FLOAT_EQ(c.alpha, 0.15f);
    EXPECT_EQ(c.state, State::FADE_OUT);
    EXPECT_EQ(c.curOperation, nullptr);
    EXPECT_EQ(BarScale(), 1.0f);
    float highest = c.alpha;
    for (int i = 0; i < 5 && Showing(); ++i) {
        h.Step();
        highest = std::max(highest, c.alpha);
    }
    EXPECT_LT(highest, 1.0f);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(c.alpha, 0.0f);
    EXPECT_EQ(c.state, State::IDLE);
}

TEST_F(LoadingCover, ALoadCoversTheSwitchAndFadesOutOverTheNewScene) {
    SceneLoadingCanvas::LoadScene("Stage102");
    SceneLoadingCanvas& c = Cover();
    EXPECT_TRUE(Showing());
    EXPECT_EQ(c.progressBarColor, c.green->mainColor);
    bool covered = false;
    // Stops at the frame in which the new scene becomes active, or after 60 steps of 0.05, which
    // is 3 seconds of game time. The flag remembers whether alpha was above zero in any of those
    // frames.
    for (int i = 0; i < 60 && engine::SceneManager::GetActiveScene()->name != "Stage102"; ++i) {
        h.Step();
        covered = covered || c.alpha > 0.0f;
    }
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name, "Stage102");
    EXPECT_TRUE(covered);
    for (int i = 0; i < 20 && Showing(); ++i) h.Step();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(c.alpha, 0.0f);
    EXPECT_EQ(SceneLoadingCanvas::Instance(), &c) << "the same cover is kept across the switch";
}

TEST_F(LoadingCover, ASecondLoadTakesOverTheBar) {
    SceneLoadingCanvas::LoadScene("Stage102");
    // Holding the first operation keeps it alive, so the second cannot turn up at the same address
    // and look equal.
    auto first = Cover().curOperation;
    SceneLoadingCanvas::LoadScene("Stage103");
    EXPECT_NE(Cover().curOperation, first);
    for (int i = 0; i < 80 && Showing(); ++i) h.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Stage103");
    EXPECT_FALSE(Showing());
}

TEST_F(LoadingCover, ATitleOrIndexNamingNoSceneIsRefusedBeforeTheCoverIsTouched) {
    // The last title ends in the name of a scene that loads further down, yet it is refused, since
    // a path is not a title.
    for (const char* title : {"", "Stage9X9", "../Scenes/Stage101"}) {
        SceneLoadingCanvas::LoadScene(title);
        EXPECT_TRUE(h.log.Contains(std::string(SceneLoadingCanvas::LOAD_REFUSED) + "\"" + title + "\""))
            << title;
    }
    SceneLoadingCanvas::LoadScene(99);
    EXPECT_TRUE(h.log.Contains(std::string(SceneLoadingCanvas::LOAD_REFUSED) + "at build index 99"));
    EXPECT_FALSE(SceneLoadingCanvas::instance) << "no cover was made";
    EXPECT_FALSE(h.log.Contains("Load Scene (Set Color)"));

    // Now with a cover in place: a good load runs until it hides, and the refused one after it
    // must neither show it again nor leave Stage101.
    SceneLoadingCanvas::LoadScene("Stage101");
    for (int i = 0; i < 60 && Showing(); ++i) h.Step();
    ASSERT_FALSE(Showing());
    SceneLoadingCanvas::LoadScene("Stage9X9");
    EXPECT_FALSE(Showing()) << "a refused load leaves a hidden cover hidden";
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Stage101");
}

}  // namespace
}  // namespace game
