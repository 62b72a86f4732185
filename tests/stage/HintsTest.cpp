/*
 * Plays shipped stages through the frame loop to check how hints are earned, spent and shown. The
 * Hints fixture reads the script out, notes when the hint timer began and speeds up game time.
 * PlayUntil then steps to a deadline counted from that start, and OpenDialog returns to normal
 * speed before it taps. A test that loads another stage must fetch hints and start again, as both
 * belong to the stage loaded before.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/stage/HintButtonManager.h"
#include "game/stage/HintManager.h"
#include "tests/stage/StageFlowFixture.h"

namespace game::testing {
namespace {

// Hints over minutes of play: game time runs 30 times faster, half a second a frame.
class Hints : public StageFlowTest {
protected:
    void SetUp() override {
        LoadStage("Stage103");
        ReadScript();
        hints = h.Require("Game Manager").GetComponent<HintButtonManager>();
        start = hints->hintCheckpoint;
        engine::Time::timeScale = 30.0f;
    }
    // timeScale is static and outlives the test; left at 30 it would speed up the tests that run
    // after this one.
    void TearDown() override { engine::Time::timeScale = 1.0f; }
    // Runs to `seconds` of play since the hint timer began.
    void PlayUntil(float seconds) {
        while (static_cast<float>(engine::Time::time) - start < seconds) h.Step();
    }
    std::string TimeLine() const { return TextOf("HINT_PANEL_TIME_TEXT").text(); }
    std::string CountLine() const { return TextOf("HINT_PANEL_NUM_TEXT").text(); }
    void OpenDialog() {
        // At normal speed the frames of the tap take almost nothing off the countdown a test reads
        // next.
        engine::Time::timeScale = 1.0f;
        TapObject("Hint Button");
    }

    HintButtonManager* hints = nullptr;
    float start = 0;
};

TEST_F(Hints, OneIsEarnedEveryTwoMinutesUpToThree) {
    PlayUntil(119);
    EXPECT_EQ(hints->hintNum, 0);
    // Hints fall due at 120 and 240 s, so 119 stops just short of the first and 241 just past the
    // second.
    PlayUntil(241);
    EXPECT_EQ(hints->hintNum, 2);
    OpenDialog();
    EXPECT_EQ(CountLine(), "Hints in hand: 2");
    // At 241 s the third hint is 119 s away, 1m 59s; leaving out the last digit allows for the
    // frames the tap took.
    EXPECT_EQ(TimeLine().rfind("Next hint in: 1m 5", 0), 0u) << TimeLine();
    EXPECT_TRUE(h.Require("HINT_PANEL_OK_BTN").GetComponent<engine::Button>()->interactable());
    engine::Time::timeScale = 30.0f;
    // The third hint comes at 360 s. 500 lies past 480, where a fourth would be due, so a count of
    // 3 shows the cap.
    PlayUntil(500);
    EXPECT_EQ(hints->hintNum, 3);
    EXPECT_FALSE(hints->isTimerGoing);
    EXPECT_EQ(TimeLine(), "Next hint in: -") << "turned while the dialog is open";
    EXPECT_EQ(CountLine(), "Hints in hand: 3");
}

// Each first match of a world costs a fresh wait; a world matched again costs nothing.
TEST_F(Hints, AFirstMatchRestartsTheWaitOnlyOnce) {
    PlayUntil(100);
    // This match at 100 s moves the next hint from 120 to 220 s. If the repeat at 150 restarted
    // the wait too, it would move to 270 and the count at 221 would still be 0.
    hints->SingleGoalAchieved(0);
    PlayUntil(150);
    hints->SingleGoalAchieved(0);
    PlayUntil(219);
    EXPECT_EQ(hints->hintNum, 0);
    PlayUntil(221);
    EXPECT_EQ(hints->hintNum, 1);
}

TEST_F(Hints, ARevealDrawsTheGoalUnderHintParentAndLocksThatWorld) {
    PlayUntil(121);
    OpenDialog();
    TapObject("HINT_PANEL_OK_BTN");
    ASSERT_TRUE(Active("Hint Selection Panel"));
    TapObject("Hint Left Button");
    EXPECT_FALSE(Active("Hint Canvas")) << "the dialog closes";
    EXPECT_TRUE(touch().isTouchEnabled);
    engine::GameObject& parent = *h.Require("World3").transform()->Find("Hint Parent")->gameObject();
    const auto sprites = parent.GetComponentsInChildren<engine::SpriteRenderer>();
    // The colour loop below would pass on an empty list, so the test stops here instead.
    ASSERT_FALSE(sprites.empty()) << "the left view's goal is drawn";
    for (auto* sprite : sprites) EXPECT_EQ(sprite->color(), hints->hintColor);
    EXPECT_TRUE(h.Require("World2").transform()->Find("Hint Parent")->childCount() == 0);
    EXPECT_EQ(hints->GetLeftHintNum(), 0);

    engine::Time::timeScale = 30.0f;
    PlayUntil(250);
    OpenDialog();
    TapObject("HINT_PANEL_OK_BTN");
    EXPECT_FALSE(h.Require("Hint Left Button").GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(h.Require("Hint Top Button").GetComponent<engine::Button>()->interactable());
}

// Stage301's top camera is dark: its world is no goal, and no hint can be spent on it.
TEST_F(Hints, AWorldTheStageLeavesOutCannotBeChosen) {
    LoadStage("Stage301");
    ReadScript();
    hints = h.Require("Game Manager").GetComponent<HintButtonManager>();
    start = hints->hintCheckpoint;
    engine::Time::timeScale = 30.0f;
    PlayUntil(121);
    OpenDialog();
    TapObject("HINT_PANEL_OK_BTN");
    ASSERT_TRUE(Active("Hint Selection Panel"));
    EXPECT_FALSE(h.Require("Hint Top Button").GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(h.Require("Hint Front Button").GetComponent<engine::Button>()->interactable());
}

TEST_F(Hints, WithNoHintInHandTheDialogCannotUseOne) {
    OpenDialog();
    EXPECT_EQ(CountLine(), "Hints in hand: 0");
    EXPECT_FALSE(h.Require("HINT_PANEL_OK_BTN").GetComponent<engine::Button>()->interactable());
    TapObject("HINT_PANEL_CANCEL_BTN");
    EXPECT_FALSE(Active("Hint Canvas"));
}

// The tutorial's hint lines: one per guide page; asking past the last shows nothing new.
class TutorialHints : public StageFlowTest {};

TEST_F(TutorialHints, ShowNextHintPastTheLastLineDoesNothing) {
    LoadStage("Stage102");
    HintManager& hints = *h.Require("Game Manager").GetComponent<HintManager>();
    ASSERT_EQ(hints.hints.size(), 2u);  // the guide after the script, and the one after the first drop
    for (int i = 0; i < 2; ++i) {
        hints.ShowNextHint();
        StepSeconds(4);
    }
    const std::string shown = Shown();
    EXPECT_NO_THROW(hints.ShowNextHint());
    // Where a cursor blinks after a finished line, half a second on and half off, a whole second
    // brings back the same text to compare.
    StepSeconds(1);
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(hints.curHintNum, 2);
}

}  // namespace
}  // namespace game::testing
