#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/presentation/ColorManager.h"
#include "game/presentation/OptimizationManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/stage/ScriptFile.h"
#include "game/stage/Stage101Manager.h"
#include "game/stage/Stage201Manager.h"
#include "game/stage/Stage301Manager.h"
#include "game/stage/Stage702Manager.h"
#include "game/stage/Stage802Event.h"
#include "game/stage/Stage802Manager.h"
#include "game/ui/CloudCanvas.h"
#include "tests/stage/StageFlowFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;

// The story's own stages, played through the frame loop and the pointer.
class StoryStages : public StageFlowTest {
protected:
    // The object a path names: "World1/Camera", or an object's name.
    GameObject& At(const std::string& path) const {
        const size_t slash = path.find('/');
        if (slash == std::string::npos)
            return h.Require(path);
        engine::Transform* child = h.Require(path.substr(0, slash)).transform()->Find(path.substr(slash + 1));
        if (!child)
            throw std::runtime_error("no " + path);
        return *child->gameObject();
    }
    // Drawn: the first image, camera or text of the object is on.
    static bool Drawn(GameObject& go) {
        if (auto* image = go.GetComponent<engine::Image>())
            return image->enabled();
        if (auto* camera = go.GetComponent<engine::Camera>())
            return camera->enabled();
        if (auto* text = go.GetComponent<engine::Text>())
            return text->enabled();
        return true;
    }
    bool Interactable(const std::string& name) const {
        return h.Require(name).GetComponent<engine::Button>()->IsInteractable();
    }
    // Steps until the named object is active; false after `seconds`.
    bool WaitFor(const std::string& name, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !Active(name); ++i) h.Step();
        return Active(name);
    }
    void ReadGuide() {
        while (Active("GUIDE_NEXT_BTN")) TapObject("GUIDE_NEXT_BTN");
        TapObject("GUIDE_DONE_BTN");
    }
    // Taps through the script on screen to its last line, and lets that line type out.
    void TapThroughScript() {
        for (int i = 0; i < 200 && Active("Script Overlay Panel"); ++i) {
            TapScriptPanel();
            StepSeconds(0.1f);
        }
        while (script().isDisplayingLine) h.Step();
    }
    // The line on screen without the blinking cursor after it.
    std::string Line() const {
        std::string shown = Shown();
        if (!shown.empty() && shown.back() == '_')
            shown.pop_back();
        return shown;
    }
};

// The boot's blink records: each target blinks `count` times and stays shown from the end of its
// last hidden phase.
struct BootBlinkCase {
    const char* target;
    float delay;
    int count;
    float visible;
    float hidden;
};

constexpr BootBlinkCase BOOT_BLINKS[] = {
    {"Script Panel", 0, 4, 0.1f, 0.1f},          {"Viewport Panel", 1.8f, 3, 0.075f, 0.05f},
    {"Viewport Center", 1.8f, 3, 0.075f, 0.05f}, {"World1/Camera", 2.3f, 3, 0.03f, 0.03f},
    {"World2/Camera", 2.8f, 3, 0.03f, 0.03f},    {"World3/Camera", 3.3f, 3, 0.03f, 0.03f},
    {"World4/Camera", 3.8f, 3, 0.03f, 0.03f},    {"Item Shelf", 3.8f, 4, 0.1f, 0.075f},
    {"Home Button", 7, 3, 0.1f, 0.05f},          {"Setting Button", 7.3f, 3, 0.1f, 0.05f},
    {"DAY_1_LABEL", 10, 3, 0.1f, 0.1f},          {"Stage Label", 10.5f, 3, 0.15f, 0.1f},
};

TEST_F(StoryStages, Stage101BootsBlinkByBlinkTypesItsTextsAndLocksUntilTheFirstGuideIsRead) {
    LoadStage("Stage101");
    const double start = engine::Time::time - 1.0 / 60;  // the scene started in the first of two frames
    struct Seen {
        int shows = 0;
        double lastShown = -1;
        bool was = true;
    };
    std::vector<Seen> seen(std::size(BOOT_BLINKS));
    std::vector<std::string> texts;
    double firstScriptLine = -1, lastMessage = -1;
    const std::string message = Stage101Manager::MESSAGE_TEXT;
    for (int frame = 0; frame < 16 * 60 && firstScriptLine < 0; ++frame) {
        h.Step();
        for (size_t i = 0; i < seen.size(); ++i) {
            const bool now = Drawn(At(BOOT_BLINKS[i].target));
            if (now && !seen[i].was) {
                ++seen[i].shows;
                seen[i].lastShown = engine::Time::time - start;
            }
            seen[i].was = now;
        }
        const std::string shown = Shown();
        const bool changed = texts.empty() || texts.back() != shown;
        if (changed)
            texts.push_back(shown);
        if (changed && shown == message && texts.size() > 1 && texts[texts.size() - 2].empty())
            lastMessage = engine::Time::time - start;  // a blink step's message came back
        if (shown.rfind(">", 0) == 0)                  // the prompt of the story's first line
            firstScriptLine = engine::Time::time - start;
        if (frame == 5 * 60) {
            EXPECT_FALSE(touch().isTouchEnabled) << "the boot holds touch";
            EXPECT_FALSE(Interactable("Home Button"));
        }
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        const BootBlinkCase& b = BOOT_BLINKS[i];
        SCOPED_TRACE(b.target);
        EXPECT_EQ(seen[i].shows, b.count);
        const double shownFrom = b.delay + b.count * b.hidden + (b.count - 1) * b.visible;
        EXPECT_GE(seen[i].lastShown, shownFrom - 1e-4);
        EXPECT_LT(seen[i].lastShown, shownFrom + 1.0 / 60 + 1e-4);
    }
    auto has = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(has(" INITIALIZING SYSTEM " + std::string(27, '>')));
    EXPECT_TRUE(has(" LOADING SUBJECT STATUS " + std::string(24, '>')));
    EXPECT_TRUE(has(" UPDATING CONFIGURATION " + std::string(24, '>')));
    // The message typed in full, then blinked: blank, message, three times over, ending shown.
    const auto typed = std::find(texts.begin(), texts.end(), message);
    ASSERT_NE(typed, texts.end());
    ASSERT_GE(texts.end() - typed, 9) << ::testing::PrintToString(texts);
    EXPECT_EQ(std::vector<std::string>(typed, typed + 9),
              (std::vector<std::string>{message, "", message, "", message, "", message, "", message}));
    EXPECT_NEAR(firstScriptLine - lastMessage, 1.6, 2.0 / 60) << "the story starts 1.5 s after the blink";

    // Touch and buttons stay locked through the story and the wait for the guide.
    TapThroughScript();
    EXPECT_FALSE(touch().isTouchEnabled);
    EXPECT_FALSE(Interactable("Home Button"));
    ASSERT_TRUE(WaitFor("First Guide", 2));
    ReadGuide();
    EXPECT_TRUE(Interactable("Home Button"));
    StepSeconds(4);
    EXPECT_TRUE(touch().isTouchEnabled) << "the mission line after the guide gives touch back";
}

// Stage103's drop guide: only "Rectangle Overall" opens it, and only once.
TEST_F(StoryStages, Stage103OpensItsSecondGuideOnTheFirstRectangleDropOnly) {
    LoadStage("Stage103");
    ReadScript();
    DragFromSlot(1, InWorld(2, {5.5f, 5.5f}));  // a triangle
    StepSeconds(1);
    EXPECT_FALSE(Active("Second Guide"));
    EXPECT_TRUE(touch().isTouchEnabled);
    DragFromSlot(0, InWorld(3, {5.5f, 5.5f}));  // the rectangle
    EXPECT_FALSE(touch().isTouchEnabled) << "locked for the guide at once";
    ASSERT_TRUE(WaitFor("Second Guide", 0.6f));
    ReadGuide();
    StepSeconds(4);
    ASSERT_TRUE(touch().isTouchEnabled);
    DragFromSlot(0, InWorld(4, {5.5f, 5.5f}));
    StepSeconds(1);
    EXPECT_FALSE(Active("Second Guide"));
    EXPECT_TRUE(touch().isTouchEnabled);
}

// A first drop that also wins: the goal panel, not a guide over it.
TEST_F(StoryStages, AFirstDropThatWinsShowsTheGoalPanelAndNoGuide) {
    LoadStage("Stage102");
    ReadScript();
    DragFromSlot(0, InWorld(2, {5.5f, 5.5f}));
    stage().AfterGoalAchieved();  // as the drop's own goal check reports when it wins
    StepSeconds(1.5f);
    EXPECT_TRUE(Active("Goal Panel"));
    EXPECT_FALSE(Active("Second Guide"));
    EXPECT_EQ(h.log.Count("Local stage info updated: "), 1u);
}

// Stage106: after the goal its second script, then the screen blinks away and the stage ends once.
TEST_F(StoryStages, Stage106EndsWithItsSecondScriptAndTheBlinksAway) {
    LoadStage("Stage106");
    ReadScript();
    stage().AfterGoalAchieved();
    ASSERT_TRUE(WaitFor("Script Overlay Panel", 1.5f));
    TapThroughScript();
    EXPECT_EQ(Shown(), "> Go home. Sleep, if you can.");
    ASSERT_TRUE(WaitFor("Goal Panel", 3));
    EXPECT_FALSE(At("World4/Camera").GetComponent<engine::Camera>()->enabled()) << "blinked off";
    EXPECT_EQ(h.log.Count("Local stage info updated: "), 1u);
    StepSeconds(2);
    EXPECT_EQ(OptimizationManager::GetInstance(false)->AnimCount, 0) << "every raise lowered: the rate rests";
}

// The end of a blink record's sequence: its delay, then its blinks.
float EndOf(const BlinkingObject& b) {
    return b.delay + static_cast<float>(b.count) * (b.activeTime + b.inactiveTime);
}

// The one record of a blink list with that event index.
const BlinkingObject& RecordOf(const BlinkingManager& list, int eventIndex) {
    const BlinkingObject* found = nullptr;
    for (const BlinkingObject& b : list.blinkingObjectList) {
        if (b.eventIndex == eventIndex) {
            EXPECT_EQ(found, nullptr) << "two records report " << eventIndex;
            found = &b;
        }
    }
    if (!found)
        throw std::runtime_error("no blink record reports " + std::to_string(eventIndex));
    return *found;
}

// Stage201 reboots behind its loading overlay, in the day's colour: the screen blinks in beneath it,
// the shelf's pictures with the shelf, and the story starts 1 s after sequence 1.
TEST_F(StoryStages, Stage201RebootsBehindItsOverlayAndStartsTheStoryASecondAfterSequenceOne) {
    LoadStage("Stage201");
    const double start = engine::Time::time - 1.0 / 60;
    const auto& blinks = *h.Require("Game Manager").GetComponent<BlinkingManager>();
    const float story = EndOf(RecordOf(blinks, Stage201Manager::OPENING_EVENT_INDEX)) + 1;
    GameObject& overlay = At("Canvas Group/Loading Canvas");
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_FALSE(Interactable("Home Button")) << "locked through the intro";
    EXPECT_EQ(OptimizationManager::GetInstance(false)->AnimCount, 1) << "the intro raised the rate";
    const engine::Color day = h.Require("Color Manager").GetComponent<ColorManager>()->mainColor;
    EXPECT_EQ(At("Canvas Group/Loading Canvas/Loading Overlay Panel/Loading Panel/Loading Cube")
                  .GetComponent<engine::Image>()
                  ->color(),
              day);
    auto shelfImages = [&] { return h.Require("Item Shelf").GetComponentsInChildren<engine::Image>(); };
    ASSERT_GT(shelfImages().size(), 3u) << "the slots and their pictures";
    for (engine::Image* image : shelfImages())
        EXPECT_FALSE(image->enabled()) << image->gameObject()->name << " shows before the shelf blinks in";

    while (engine::Time::time - start < story - 0.05) h.Step();
    EXPECT_FALSE(Active("Script Overlay Panel"));
    EXPECT_FALSE(overlay.activeSelf()) << "closed at the end of sequence 1";
    StepSeconds(0.1f);
    EXPECT_TRUE(Active("Script Overlay Panel"));
    EXPECT_TRUE(stage().canOpenHomePanel) << "unlocked; the buttons look locked while the overlay is up";
    for (engine::Image* image : shelfImages()) EXPECT_TRUE(image->enabled()) << image->gameObject()->name;
    EXPECT_EQ(OptimizationManager::GetInstance(false)->AnimCount, 1)
        << "the intro's raise lowered, the script's held";
}

// Stage301: the cameras come back but the top one, which stays dark; after the story a guide about
// the dark view, and the mission after it leaves the stage playable.
TEST_F(StoryStages, Stage301KeepsItsTopCameraDarkAndGuidesThroughTheDarkView) {
    LoadStage("Stage301");
    auto& m = dynamic_cast<Stage301Manager&>(stage());
    ASSERT_TRUE(m.introBlinkingManager);
    StepSeconds(EndOf(RecordOf(*m.introBlinkingManager, m.firstEventIndex)) + 1.1f);
    EXPECT_TRUE(Active("Script Overlay Panel"));
    auto lit = [&](int world) {
        return At("World" + std::to_string(world) + "/Camera").GetComponent<engine::Camera>()->enabled();
    };
    EXPECT_FALSE(lit(2)) << "the top view is dark";
    EXPECT_TRUE(lit(1) && lit(3) && lit(4));
    TapThroughScript();
    EXPECT_FALSE(touch().isTouchEnabled) << "locked for the guide";
    ASSERT_TRUE(WaitFor("Guide", 2));
    ReadGuide();
    TapThroughScript();
    StepSeconds(1);
    EXPECT_TRUE(touch().isTouchEnabled) << "its own script locks it, not the mission after the guide";
    EXPECT_TRUE(Interactable("Home Button"));
    EXPECT_FALSE(lit(2));
}

// Stage203's advice: once per installation with the power saving off, never with it on.
struct AdviceCase {
    int optMode;
    int storedBefore;
    bool bannerShown;
};

class Stage203Advice : public StoryStages, public ::testing::WithParamInterface<AdviceCase> {};

TEST_P(Stage203Advice, FollowsTheFirstScriptOnceAndOnlyWithoutPowerSaving) {
    const AdviceCase c = GetParam();
    engine::Prefs::SetInt(SaveAndLoad::OPT_MODE, c.optMode);
    engine::Prefs::SetInt(SaveAndLoad::OPT_MODE_RECOMMENDED, c.storedBefore);
    LoadStage("Stage203");
    OptimizationManager::GetInstance(false)->ChangeOptMode(c.optMode);
    TapThroughScript();
    EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::OPT_MODE_RECOMMENDED, 0), 1);
    engine::Text* banner = CloudCanvas::GetInstance()->notificationText;
    const bool shown = banner && banner->text().find("power saving") != std::string::npos;
    EXPECT_EQ(shown, c.bannerShown);
}

INSTANTIATE_TEST_SUITE_P(OptModes, Stage203Advice,
                         ::testing::Values(AdviceCase{1, 0, true}, AdviceCase{1, 1, false},
                                           AdviceCase{0, 0, false}));

// Stage702 plays its recording: inside the event block the recording's theme, its sound, italic
// lines without the prompt; after it the day's theme and normal lines, still without the prompt;
// after the last line the monitor's hum.
TEST_F(StoryStages, Stage702PlaysItsRecordingInItsOwnThemeSoundAndStyle) {
    LoadStage("Stage702");
    auto& m = dynamic_cast<Stage702Manager&>(stage());
    ASSERT_TRUE(m.originalColorManager && m.eduColorManager && m.backgroundASRC);
    const engine::Color day = m.originalColorManager->GetComponent<ColorManager>()->mainColor;
    const engine::Color recording = m.eduColorManager->GetComponent<ColorManager>()->mainColor;
    ASSERT_NE(day, recording);
    const std::vector<std::string> lines = LoadScriptFile("Stage702").value();
    const auto open = std::find(lines.begin(), lines.end(), ScriptManager::EVENT_START);
    const auto close = std::find(lines.begin(), lines.end(), ScriptManager::EVENT_END);
    ASSERT_LT(open, close);
    struct Look {
        bool prompt;
        engine::FontStyle style;
        engine::Color color;
        bool recordingPlays;
    };
    auto expectLook = [&](size_t index, const Look& look) {
        SCOPED_TRACE("line " + std::to_string(index) + ": " + lines[index]);
        while (script().isDisplayingLine) h.Step();
        EXPECT_EQ(Line(), (look.prompt ? "> " : "") + lines[index]);
        EXPECT_EQ(TextOf("Script Text").fontStyle(), look.style);
        EXPECT_EQ(TextOf("Script Text").color(), look.color);
        EXPECT_EQ(m.eduColorManager->activeSelf(), look.color == recording);
        EXPECT_EQ(m.originalColorManager->activeSelf(), look.color == day);
        EXPECT_EQ(m.backgroundASRC->isPlaying(), look.recordingPlays);
    };
    const auto last = static_cast<size_t>(lines.end() - lines.begin()) - 1;
    for (size_t i = 0; i < last; ++i) {
        if (IsEventMarkerLine(lines[i]))
            continue;
        const bool inside =
            lines.begin() + static_cast<long>(i) > open && lines.begin() + static_cast<long>(i) < close;
        const bool before = lines.begin() + static_cast<long>(i) < open;
        expectLook(i, {before, inside ? engine::FontStyle::ITALIC : engine::FontStyle::NORMAL,
                       inside ? recording : day, inside});
        TapScriptPanel();
    }
    while (script().isDisplayingLine) h.Step();
    h.Step();
    EXPECT_TRUE(m.backgroundASRC->isPlaying()) << "the monitor hums after the script";
    EXPECT_EQ(m.backgroundASRC->clip, m.backgroundClip);
    EXPECT_TRUE(m.scriptManager.get() == &script());
}

// Stage802: each line of its first script's event block brings up the memory of its count, and the
// memory's animation holds the script's touch until it has faded; a later event line changes none.
// After the goal the second script, then the worlds blink away and the stage is saved once.
TEST_F(StoryStages, Stage802RemembersLineByLineThenBlinksAwayAfterItsSecondScript) {
    LoadStage("Stage802");
    auto& m = dynamic_cast<Stage802Manager&>(stage());
    ASSERT_TRUE(m.stage802Event && m.introBlinkingManager && m.outroBlinkingManager);
    Stage802Event& memories = *m.stage802Event;
    ASSERT_EQ(memories.memoryList.size(), 4u);
    ASSERT_TRUE(
        WaitFor("Script Overlay Panel", EndOf(RecordOf(*m.introBlinkingManager, m.firstEventIndex)) + 1.2f));
    engine::Image& overlay = *h.Require("Script Overlay Panel").GetComponent<engine::Image>();
    auto shownMemory = [&] {
        int shown = -1;
        for (size_t i = 0; i < memories.memoryList.size(); ++i)
            if (memories.memoryList[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two memories at once";
                shown = static_cast<int>(i);
            }
        return shown;
    };
    const std::vector<std::string> lines = LoadScriptFile("Stage802").value();
    std::vector<int> memoryAfterLine;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (IsEventMarkerLine(lines[i]))
            continue;
        while (script().isDisplayingLine) h.Step();
        h.Step();
        memoryAfterLine.push_back(shownMemory());
        if (m.onEvent) {
            EXPECT_FALSE(overlay.raycastTarget) << "the memory holds the script: " << lines[i];
            EXPECT_FALSE(Interactable("Home Button"));
            for (int frame = 0; frame < 5 * 60 && !overlay.raycastTarget; ++frame) h.Step();
            EXPECT_TRUE(overlay.raycastTarget) << "the memory gives the script back: " << lines[i];
        }
        TapScriptPanel();
    }
    EXPECT_EQ(memoryAfterLine, (std::vector<int>{-1, -1, 0, 1, 2, 3, 3}));
    EXPECT_EQ(m.eventTriggerCount, 4);
    while (script().isDisplayingLine) h.Step();
    EXPECT_FALSE(memories.gameObject()->GetComponent<engine::Animator>()->enabled())
        << "the memories' animation ends with the first script";
    script().StartDisplayingScript(m.firstScriptFileName, {"[EVENT_START]", "fifth", "[EVENT_END]", "end"},
                                   true, false);
    TapThroughScript();
    EXPECT_EQ(shownMemory(), 3);
    EXPECT_EQ(m.eventTriggerCount, 4);

    stage().AfterGoalAchieved();
    EXPECT_TRUE(touch().isGameOver) << "frozen at once";
    stage().AfterGoalAchieved();
    ASSERT_TRUE(WaitFor("Script Overlay Panel", 1.5f));
    TapThroughScript();
    EXPECT_EQ(Line(), "> " + LoadScriptFile(m.secondScriptFileName).value().back());
    EXPECT_FALSE(Active("Goal Panel"));
    ASSERT_TRUE(WaitFor("Goal Panel", EndOf(RecordOf(*m.outroBlinkingManager, m.secondEventIndex)) + 1));
    for (int world = 1; world <= 4; ++world)
        EXPECT_FALSE(
            At("World" + std::to_string(world) + "/Camera").GetComponent<engine::Camera>()->enabled())
            << "world " << world << " blinked away";
    EXPECT_EQ(h.log.Count("Local stage info updated: "), 1u);
    StepSeconds(2);
    EXPECT_EQ(OptimizationManager::GetInstance(false)->AnimCount, 0) << "every raise lowered: the rate rests";
}

}  // namespace
}  // namespace game::testing
