#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/common/ContentText.h"
#include "game/presentation/OptimizationManager.h"
#include "game/stage/ScriptFile.h"
#include "tests/stage/StageFlowFixture.h"

namespace game::testing {
namespace {

using Calls = std::vector<std::string>;

// Scripts the display could never show to their end are refused as they are read, naming the line.
TEST(ScriptFile, RefusesScriptsThatCannotBeShownToTheirEnd) {
    const struct {
        const char* text;
        int line;  // 0: the script reads
        const char* problem;
    } cases[] = {
        {"a\n[EVENT_START]\nb\n[EVENT_END]\nmission\n", 0, ""},
        {"[EVENT_END]\nan end before any start is harmless", 0, ""},
        {"a\n[EVENT_START] open\nb\nmission", 2, "never closed with [EVENT_END]"},
        {"[EVENT_START]\n[EVENT_START]\n[EVENT_END]\n[EVENT_START]\nlast", 4, "never closed"},
        {"[EVENT_START]\n[EVENT_END]", 1, "only event markers"},
        {"a\n[EVENT_START]\nb\n[EVENT_END]", 4, "ends with a line to show"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.line == 0) {
            EXPECT_NO_THROW(ParseScriptText(c.text, "Scripts\\ENG\\S"));
            continue;
        }
        try {
            ParseScriptText(c.text, "Scripts\\ENG\\S");
            ADD_FAILURE() << "read";
        } catch (const ContentTextError& e) {
            EXPECT_EQ(e.line, c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(ParseHintText("first hint\nsecond hint\n", "H"),
              (std::vector<std::string>{"first hint", "second hint"}));
    EXPECT_THROW(ParseHintText("first hint\n[EVENT_START]", "H"), ContentTextError)
        << "a hint cannot be a marker";
}

class ScriptDisplay : public StageFlowTest {
protected:
    void SetUp() override {
        LoadStage("Stage103");
        hooks = &RecordHooks();
    }
    void Show(std::vector<std::string> lines, bool hintOnLast = true) {
        script().StartDisplayingScript("7", std::move(lines), hintOnLast, false);
    }
    // Long enough to type any line of these tests.
    void TypeOut() { StepSeconds(1.5f); }
    RecordingStage* hooks = nullptr;
};

// Typing, the prompt, the mission frame and colour, the overlay and touch, and the frame rate, on a
// shipped script file read in the stored language.
TEST_F(ScriptDisplay, ShowsAFileLineByLineAndTheMissionInItsFrame) {
    const std::vector<std::string> lines = *LoadScriptFile("Stage103");
    ASSERT_EQ(lines.size(), 4u);
    OptimizationManager* frames = OptimizationManager::GetInstance(false);
    script().StartDisplayingScript("Stage103", true, false);
    EXPECT_EQ(frames->curFramerateMode, FramerateMode::BALANCED);
    EXPECT_FALSE(touch().isTouchEnabled);
    EXPECT_TRUE(Active("Script Overlay Panel"));
    h.Step();
    EXPECT_LT(Shown().size(), ("> " + lines[0]).size()) << "typed, not shown at once";
    StepSeconds(4);
    EXPECT_EQ(Shown().substr(0, 2 + lines[0].size()), "> " + lines[0]);
    for (size_t i = 1; i < 3; ++i) {
        TapScriptPanel();  // the next line
        StepSeconds(4);
        EXPECT_EQ(Shown().substr(0, 2 + lines[i].size()), "> " + lines[i]);
    }
    TapScriptPanel();
    // The mission: its opening bracket is on screen, the overlay has lifted and touch is back.
    EXPECT_EQ(Shown().rfind("\xE3\x80\x8C", 0), 0u) << Shown();
    EXPECT_FALSE(Active("Script Overlay Panel"));
    EXPECT_TRUE(touch().isTouchEnabled);
    EXPECT_EQ(hooks->calls, (Calls{"line 0", "line 1", "line 2", "reached"}));
    StepSeconds(4);
    EXPECT_EQ(Shown(), "\xE3\x80\x8C" + lines[3] + "\xE3\x80\x8D");
    EXPECT_EQ(TextOf("Script Text").color(), script().lastLineColor);
    EXPECT_EQ(hooks->calls.back(), "displayed");
    EXPECT_EQ(frames->curFramerateMode, FramerateMode::OPTIMIZED);
    EXPECT_FALSE(script().ShowNextLine()) << "a tap after the mission does nothing";
}

TEST_F(ScriptDisplay, AMarkerLineReportsTheEventAndShowsTheNextLineInTheSameStep) {
    Show({"[EVENT_START] the rest is ignored", "one", "[EVENT_END]", "two"});
    EXPECT_EQ(hooks->calls, (Calls{"event on"}));
    TypeOut();
    EXPECT_EQ(Shown().substr(0, 5), "> one");
    EXPECT_EQ(hooks->calls, (Calls{"event on", "line 1"})) << "the index counts the marker";
    TapScriptPanel();
    TypeOut();
    EXPECT_EQ(Shown(), "\xE3\x80\x8Ctwo\xE3\x80\x8D");
    EXPECT_EQ(hooks->calls, (Calls{"event on", "line 1", "event off", "reached", "displayed"}));
}

// Without a prompt or a frame an empty line is complete in its first step: its hooks run inside
// the tap that showed it, the last line displayed before it is reached.
TEST_F(ScriptDisplay, AnEmptyLineWithoutPromptCompletesInTheTapThatShowsIt) {
    script().useNormalPrefix = false;
    Show({"", ""}, false);
    EXPECT_EQ(hooks->calls, (Calls{"line 0"}));
    TapScriptPanel();
    EXPECT_EQ(hooks->calls, (Calls{"line 0", "displayed", "reached"}));
}

// Two quick taps: the first finishes the line at once (its hook fires once), the second starts the
// next line on a clean text.
TEST_F(ScriptDisplay, ATapDuringTypingFinishesTheLineAtOnce) {
    Show({"a long first line that takes a while", "second", "last"});
    h.Step(3);
    TapScriptPanel();
    EXPECT_EQ(Shown(), "> a long first line that takes a while");
    EXPECT_EQ(hooks->calls, (Calls{"line 0"}));
    TapScriptPanel();
    TypeOut();
    EXPECT_EQ(Shown().substr(0, 8), "> second");
    EXPECT_EQ(Shown().find("first"), std::string::npos) << Shown();
    EXPECT_EQ(hooks->calls, (Calls{"line 0", "line 1"}));
}

TEST_F(ScriptDisplay, ACursorBlinksAfterAFinishedLineUntilTheNextTap) {
    Show({"ab", "cd"});
    h.Step(12);  // typed: 4 characters of 0.04 s
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(Shown());
        StepSeconds(0.5f);
    }
    EXPECT_EQ(seen, (Calls{"> ab", "> ab_", "> ab", "> ab_"}));
    TapScriptPanel();
    TypeOut();
    EXPECT_EQ(Shown(),
              "\xE3\x80\x8C"
              "cd"
              "\xE3\x80\x8D");
}

TEST_F(ScriptDisplay, WithoutAMissionTheLastLineIsOrdinaryAndTouchStaysOff) {
    Show({"first", "last"}, false);
    TypeOut();
    TapScriptPanel();
    TypeOut();
    EXPECT_EQ(Shown(), "> last");
    EXPECT_EQ(TextOf("Script Text").color(), script().scriptColor);
    EXPECT_FALSE(touch().isTouchEnabled);
    EXPECT_FALSE(Active("Script Overlay Panel"));
}

// The overlay takes every tap while a line shows: Home, Settings and Hint look locked until the
// mission lifts it, and a lock the controller set meanwhile outlasts the lift.
TEST_F(ScriptDisplay, TheStageButtonsLookLockedWhileTheOverlayIsUp) {
    script().stageManager = &stage();  // the stage's own flow gives the stage back, then the recorder
    ReadScript();
    hooks = &RecordHooks();
    const char* buttons[] = {"Home Button", "Setting Button", "Hint Button"};
    auto looks = [&](engine::Selectable::SelectionState state) {
        for (const char* name : buttons)
            EXPECT_EQ(h.Require(name).GetComponent<engine::Button>()->currentSelectionState(), state) << name;
    };
    looks(engine::Selectable::SelectionState::NORMAL);
    Show({"first", "second", "mission"});
    looks(engine::Selectable::SelectionState::DISABLED);
    TypeOut();
    TapObject("Home Button");
    TypeOut();
    EXPECT_EQ(Shown(), "> second") << "the tap went to the script";
    EXPECT_FALSE(Active("Home Panel"));
    TapScriptPanel();
    looks(engine::Selectable::SelectionState::NORMAL);

    Show({"first", "mission"});
    hooks->SetButtonInteractable(false);
    TypeOut();
    TapScriptPanel();
    looks(engine::Selectable::SelectionState::DISABLED);
}

// A missing script is an error line a strict run sees, and the stage is not left behind an overlay
// with the frame rate raised.
TEST_F(ScriptDisplay, AMissingFileIsAnErrorAndEndsTheScript) {
    engine::ClearErrors();
    script().StartDisplayingScript("No Such Script", true, false);
    EXPECT_EQ(engine::FirstError(),
              std::string(ScriptManager::MISSING_SCRIPT_LOG) + "Scripts\\ENG\\No Such Script");
    EXPECT_FALSE(Active("Script Overlay Panel"));
    EXPECT_TRUE(touch().isTouchEnabled);
    EXPECT_EQ(hooks->calls, (Calls{"reached", "displayed"}));
    h.Step();
    EXPECT_EQ(OptimizationManager::GetInstance(false)->curFramerateMode, FramerateMode::OPTIMIZED);
}

// A script that takes touch while a shelf drag holds it keeps it when the drag ends.
TEST_F(ScriptDisplay, TouchTakenDuringADragStaysTakenAfterIt) {
    script().stageManager = &stage();  // the stage's own flow through its guide, then the recorder again
    ReadScript();
    FirstDropGuideSeen();
    hooks = &RecordHooks();
    const engine::Vector2 from = SlotPoint(0);
    Press(from);
    MoveTo(from + engine::Vector2{0, 120});
    MoveTo(InWorld(2, {2.5f, 2.5f}));
    ASSERT_FALSE(touch().isTouchEnabled) << "the drag holds touch";
    Show({"during the drag", "done"});
    Release();
    EXPECT_FALSE(touch().isTouchEnabled);
    TypeOut();
    TapScriptPanel();
    EXPECT_TRUE(touch().isTouchEnabled) << "the mission gives it back";
}

}  // namespace
}  // namespace game::testing
