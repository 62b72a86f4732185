/*
 * Plays stages through their panels with taps, back-key releases and stepped time, then checks
 * which panel is open, whether the view is blurred, whether touch is on, and what was logged or
 * stored. The fixture loads Stage103 before a test body runs, and a test about another stage loads
 * that one over it. The opening script has to be read before the stage's buttons are tried. Scene
 * changes take a number of steps, so the waits are loops with a limit: a load that doesn't come
 * fails an expectation instead of hanging the run.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/presentation/AudioMixerManager.h"
#include "game/presentation/UICameraManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/stage/HintButtonManager.h"
#include "game/stage/HomeManager.h"
#include "game/stage/SettingManager.h"
#include "tests/stage/StageFlowFixture.h"

namespace game::testing {
namespace {

class StagePanels : public StageFlowTest {
protected:
    void SetUp() override { LoadStage("Stage103"); }
    bool Blurred() const { return h.Require("UI Camera").GetComponent<UICameraManager>()->blur->enabled(); }
    // The overlay around an open dialog, below it on the screen.
    void TapBesideTheDialog() { Tap({540, 60}); }
    // A locked button stays on the screen, so Active() can't tell it from a live one; this reads
    // the button's own flag.
    bool Interactable(const std::string& name) const {
        return h.Require(name).GetComponent<engine::Button>()->interactable();
    }
    // Plays to the goal panel: the goal reached as the goal checker reports it, then its delay.
    void Win() {
        stage().AfterGoalAchieved();
        // The report only starts the end of the stage. The extra 0.1 s carries the run past the
        // delay, so the panel isn't looked for on the very step it is due.
        StepSeconds(StageManager::GAME_CLEAR_NOTICE_DELAY + 0.1f);
    }
};

// Which panel is open after one back-key release, from each state of a stage.
TEST_F(StagePanels, OneBackKeyReleaseIsTakenByOneHandler) {
    // The last three fields are the panels expected open after the key, not before it.
    struct Case {
        const char* state;
        bool read;         // the opening script read
        const char* open;  // the button tapped then, or ""
        bool won;
        bool home, settings, hint;
    };
    // Just the "playing" row ends with a panel open. In the "settings open" row, a key taken by
    // both the dialog and the stage would close the settings and open the home panel, and the
    // expected false for home catches that.
    const std::vector<Case> cases = {
        {"a script is typing", false, "", false, false, false, false},
        {"playing", true, "", false, true, false, false},
        {"home open", true, "Home Button", false, false, false, false},
        {"settings open", true, "Setting Button", false, false, false, false},
        {"hint dialog open", true, "Hint Button", false, false, false, false},
        {"stage won", true, "", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // A fresh load per row keeps a panel or a win from one state out of the next.
        LoadStage("Stage103");
        if (c.read)
            ReadScript();
        if (*c.open)
            TapObject(c.open);
        if (c.won)
            Win();
        BackKey();
        EXPECT_EQ(Active("Home Panel"), c.home);
        EXPECT_EQ(Active("Setting Panel"), c.settings);
        EXPECT_EQ(Active("Hint Panel"), c.hint);
        // The stage keeps this flag apart from the panel's active state, so the two are held to
        // the same expected value.
        EXPECT_EQ(stage().isHomePanelActive, c.home);
    }
}

// Each of the stage's three dialogs goes by a tap on its shade or the back key, giving the stage its
// view, touch and back key again; one opening closes another.
TEST_F(StagePanels, EachDialogGoesByItsShadeOrTheBackKeyAndOneOpeningClosesAnother) {
    struct Case {
        const char* button;
        const char* panel;
    };
    // Read once for all six rounds (three dialogs, two ways to close). They share one load, so a
    // round that leaves touch off or a panel open spoils the next.
    ReadScript();
    for (const Case& c : {Case{"Home Button", "Home Panel"}, Case{"Setting Button", "Setting Panel"},
                          Case{"Hint Button", "Hint Panel"}}) {
        for (bool byShade : {true, false}) {
            SCOPED_TRACE(std::string(c.panel) + (byShade ? " by its shade" : " by the back key"));
            TapObject(c.button);
            // Stops the test here, because the "closed" checks below would also pass for a panel
            // that had not opened.
            ASSERT_TRUE(Active(c.panel));
            EXPECT_TRUE(Blurred());
            EXPECT_FALSE(touch().isTouchEnabled);
            byShade ? TapBesideTheDialog() : BackKey();
            EXPECT_FALSE(Active(c.panel));
            EXPECT_FALSE(Blurred());
            EXPECT_TRUE(touch().isTouchEnabled);
            EXPECT_TRUE(stage().canOpenHomePanel);
            EXPECT_FALSE(stage().isHomePanelActive);
        }
    }
    TapObject("Setting Button");
    // Called directly rather than tapped, so the settings panel is still open when the handler
    // runs and the opening itself has to close it.
    stage().homeManager->OnHomeButtonClicked();
    EXPECT_TRUE(Active("Home Panel"));
    EXPECT_FALSE(Active("Setting Panel")) << "one dialog at a time";
    EXPECT_TRUE(stage().canOpenHomePanel) << "the settings panel closed as its own close does";
    BackKey();
    EXPECT_FALSE(Active("Home Panel"));
    EXPECT_TRUE(touch().isTouchEnabled);
}

TEST_F(StagePanels, TheHomePanelAsksBeforeLeavingWithoutSaving) {
    ReadScript();
    TapObject("Home Button");
    EXPECT_TRUE(Active("Home Panel"));
    EXPECT_TRUE(Blurred());
    EXPECT_FALSE(touch().isTouchEnabled);
    stage().homeManager->OnHomeButtonClicked();  // a second open leaves it open
    EXPECT_TRUE(Active("Home Panel"));
    TapBesideTheDialog();
    EXPECT_FALSE(Active("Home Panel"));
    EXPECT_FALSE(Blurred());
    EXPECT_TRUE(touch().isTouchEnabled);

    TapObject("Home Button");
    TapObject("HOME_PANEL_OK_BTN");
    EXPECT_FALSE(Interactable("HOME_PANEL_OK_BTN"));
    EXPECT_FALSE(Interactable("HOME_PANEL_HOME_CANCEL_BTN"));
    // The default of 1 makes a missing key fail: the check passes only if leaving the stage stored
    // a 0.
    EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::FIRST_TIME_OPENING_MAIN_SCENE, 1), 0);
    EXPECT_EQ(h.log.Count("Main Scene"), 1u) << "the main scene is asked for once";
    TapObject("HOME_PANEL_OK_BTN");
    EXPECT_EQ(h.log.Count("Main Scene"), 1u) << "a second tap does nothing";
    EXPECT_FALSE(engine::Prefs::HasKey(SaveAndLoad::STAGE_INFO_LIST_KEY));
}

TEST_F(StagePanels, TheSettingsPanelRestartsTheStageByItsBuildIndex) {
    ReadScript();
    TapObject("Setting Button");
    EXPECT_TRUE(Active("Setting Panel"));
    EXPECT_FALSE(stage().canOpenHomePanel);
    EXPECT_FALSE(touch().isTouchEnabled);
    TapBesideTheDialog();
    EXPECT_FALSE(Active("Setting Panel"));
    EXPECT_TRUE(stage().canOpenHomePanel);

    StepSeconds(2);
    const float firstStart = stage().startTime;
    // Taken before the restart, which replaces the active scene.
    const int buildIndex = engine::SceneManager::GetActiveScene()->buildIndex;
    TapObject("Setting Button");
    TapObject("SETTING_PANEL_RESTART_MISSION_BTN");
    // The fixture's own load already logged this line once, so a count of 2 means the restart has
    // loaded. After 300 steps without it the loop gives up and the next check fails.
    for (int i = 0; i < 300 && h.log.Count("Scene loaded: Stage103") < 2; ++i) h.Step();
    EXPECT_EQ(h.log.Count("Scene loaded: Stage103"), 2u);
    h.Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex, buildIndex);
    // Strictly greater, so a start time carried over from the first run fails.
    EXPECT_GT(stage().startTime, firstStart) << "the timer starts over";
    EXPECT_FALSE(touch().isTouchEnabled) << "the opening script plays again";
    EXPECT_EQ(h.Require("Game Manager").GetComponent<HintButtonManager>()->hintNum, 0);
}

// The volumes set in a stage are stored for every scene, and a stage applies the stored ones.
TEST_F(StagePanels, TheSettingsPanelSetsTheVolumesEveryStageApplies) {
    ReadScript();
    TapObject("Setting Button");
    TapObject("BGM Slider");  // the middle of its bar
    // The checks after the restart compare with this stored value, not with 0.5, since the tap may
    // land slightly off the middle.
    const float music = SaveAndLoad::LoadDeserializedValue<float>(SaveAndLoad::BGM_VOLUME);
    EXPECT_NEAR(music, 0.5f, 0.05f);
    EXPECT_FALSE(engine::Prefs::HasKey(SaveAndLoad::SOUND_EFFECT_VOLUME))
        << "the other slider was left alone";

    // The restart builds the stage anew, so the levels read below come from the stored value and
    // not from the slider's last move.
    TapObject("SETTING_PANEL_RESTART_MISSION_BTN");
    for (int i = 0; i < 300 && h.log.Count("Scene loaded: Stage103") < 2; ++i) h.Step();
    h.Step(2);
    float dB = 0.0f;
    // Asserted so that an unknown parameter name can't leave the initial 0 to be compared as if it
    // were a level.
    ASSERT_TRUE(h.Require("Audio Mixer Manager")
                    .GetComponent<AudioMixerManager>()
                    ->audioMixer->GetFloat("BGMVolume", dB));
    // The preference holds the slider's value and the mixer holds decibels; Gain turns the first
    // into the second.
    EXPECT_FLOAT_EQ(dB, AudioMixerManager::Gain(music));
    ReadScript();
    TapObject("Setting Button");
    EXPECT_FLOAT_EQ(h.Require("BGM Slider").GetComponent<engine::Slider>()->value(), music);
    // The tap stored nothing for this slider, so 1 is what it shows without a stored value.
    EXPECT_FLOAT_EQ(h.Require("Sound Effect Slider").GetComponent<engine::Slider>()->value(), 1.0f);
}

TEST_F(StagePanels, TheGoalPanelShowsTheResultAndItsNextButtonLoadsTheNextStage) {
    ReadScript();
    Win();
    EXPECT_FALSE(touch().isTouchEnabled);
    EXPECT_TRUE(Active("Goal Panel"));
    EXPECT_TRUE(Active("NEW_RECORD_TEXT")) << "a first clear";
    EXPECT_EQ(TextOf("Used Item Value Text").text(), "0/8");
    // Only the unit is checked, as the digits depend on how long the run took. back() needs a text
    // that isn't empty.
    EXPECT_EQ(TextOf("Clear Time Value Text").text().back(), 's');
    EXPECT_TRUE(Blurred());
    stage().AfterGoalAchieved();  // a late report: the end has run already
    // Gives a wrongly started second end time to log its own update before the count is taken.
    h.Step(60);
    EXPECT_EQ(h.log.Count("Local stage info updated: "), 1u);
    TapObject("Next Scene Button");
    EXPECT_FALSE(Interactable("Next Scene Button"));
    for (int i = 0; i < 300 && engine::SceneManager::GetActiveScene()->name != "Stage104"; ++i) h.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Stage104");
}

// A stage with nothing after it leaves for the main menu instead of leaving the cover up.
TEST_F(StagePanels, WithoutASuccessorTheNextButtonLoadsTheMainScene) {
    ReadScript();
    // Changed on the loaded stage before the win, so the goal panel and its button both work with
    // the changed value.
    stage().nextStageName = "";
    Win();
    h.log.Clear();
    TapObject("Next Scene Button");
    for (int i = 0; i < 300 && engine::SceneManager::GetActiveScene()->name != "Main Scene"; ++i) h.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Main Scene") << "the menu is loaded";
}

TEST_F(StagePanels, AGuideReadToItsLastPageGivesTheStageBack) {
    LoadStage("Stage104");
    // Taps while the script overlay is up and lets time pass otherwise, since the guide comes up
    // some time after the script closes.
    for (int i = 0; i < 600 && !Active("Guide"); ++i) {
        if (Active("Script Overlay Panel"))
            TapScriptPanel();
        else
            h.Step();
    }
    ASSERT_TRUE(Active("Guide")) << "the guide opens after the opening script";
    EXPECT_TRUE(Blurred());
    EXPECT_FALSE(Interactable("Home Button"));
    // The key must neither close the guide nor reach the stage and open the home panel under it.
    BackKey();
    EXPECT_TRUE(Active("Guide")) << "only its own buttons leave it";
    EXPECT_FALSE(Active("Home Panel"));
    EXPECT_FALSE(Active("GUIDE_DONE_BTN")) << "the first page leads on";
    TapObject("GUIDE_NEXT_BTN");
    EXPECT_TRUE(Active("Page 2"));
    TapObject("GUIDE_DONE_BTN");
    EXPECT_FALSE(Active("Guide"));
    EXPECT_TRUE(Interactable("Home Button"));
    EXPECT_FALSE(Blurred());
    StepSeconds(4);
    // rfind with position 0 can match only at the start, so this is a prefix test. The literal is
    // split because a hex escape takes in every hex digit that follows: joined, "\x8C" would
    // swallow the F of "From".
    EXPECT_EQ(Shown().rfind("\xE3\x80\x8C"
                            "From above",
                            0),
              0u)
        << "the hint line is the mission: " << Shown();
    EXPECT_TRUE(touch().isTouchEnabled) << "the mission leaves the stage playable";
}

// The second script plays once and the stage ends after it, whatever reports the goal again.
TEST_F(StagePanels, TheEndOfAStageWithASecondScriptRunsOnce) {
    LoadStage("Stage106");
    ReadScript();
    stage().AfterGoalAchieved();
    EXPECT_FALSE(touch().isTouchEnabled) << "touch goes off with the goal";
    StepSeconds(0.5f);
    // The second report comes half a second after the first, while the end is already under way;
    // it must not start another script or another save.
    stage().AfterGoalAchieved();
    StepSeconds(1);
    // The second script is read here by taps, with plain steps for the waits around it, until the
    // goal panel opens or 600 rounds have passed.
    for (int i = 0; i < 600 && !Active("Goal Panel"); ++i) {
        if (Active("Script Overlay Panel"))
            TapScriptPanel();
        else
            h.Step();
    }
    ASSERT_TRUE(Active("Goal Panel"));
    EXPECT_EQ(Shown(), "> Go home. Sleep, if you can.");
    // Two reports of the goal, one stored result.
    EXPECT_EQ(h.log.Count("Local stage info updated: "), 1u);
}

}  // namespace
}  // namespace game::testing
