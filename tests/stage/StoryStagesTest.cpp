#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menu/GuidePanel.h"
#include "game/presentation/ColorManager.h"
#include "game/presentation/OptimizationManager.h"
#include "game/progress/GPGSManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/registry/ComponentRegistry.h"
#include "game/stage/Stage101Manager.h"
#include "game/stage/Stage201Manager.h"
#include "game/stage/Stage203Manager.h"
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
    // A shipped stage scene whose controller is replaced, before the scene starts, by T (set up by
    // `configure`), for controllers of stages whose scenes come with later days.
    template <typename T>
    T& LoadWithController(const std::string& scene, const std::function<void(T&)>& configure) {
        services = std::make_shared<ScriptedGameServices>();
        services->SetSignedIn(true);
        GPGSManager::UseServices(services);
        RegisterGameTypes();
        h.LoadScene(scene);
        GameObject& manager = h.Require("Game Manager");
        StageManager* old = manager.GetComponent<StageManager>();
        const std::string next = old->nextStageName;
        engine::GameObject* goal = old->goalCanvas;
        engine::DestroyImmediate(old);
        T& controller = *manager.AddComponent<T>();
        controller.nextStageName = next;
        controller.goalCanvas = goal;
        configure(controller);
        script().stageManager = &controller;
        h.Step(2);
        return controller;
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

// Stage201 opens with the blink list on its own object; the story starts 1 s after sequence 1.
TEST_F(StoryStages, Stage201StartsItsStoryASecondAfterItsIntroSequenceOne) {
    LoadWithController<Stage201Manager>("Stage105", [this](Stage201Manager& c) {
        auto* blinks = c.gameObject()->AddComponent<BlinkingManager>();
        for (auto [world, delay, index] : {std::tuple{"World2", 0.2f, 0}, std::tuple{"World4", 0.5f, 1}}) {
            BlinkingObject b;
            b.target = &At(std::string(world) + "/Camera");
            b.delay = delay;
            b.count = 2;
            b.eventIndex = index;
            blinks->blinkingObjectList.push_back(b);
        }
        c.scriptFileName = "Stage105";
    });
    EXPECT_FALSE(Interactable("Home Button")) << "locked through the intro";
    EXPECT_EQ(OptimizationManager::GetInstance(false)->AnimCount, 1) << "the intro raised the rate";
    StepSeconds(1.8f);  // sequence 1 ends at 0.5 + 2 x (0.1 + 0.1) = 0.9 s; the story waits a second more
    EXPECT_FALSE(Active("Script Overlay Panel"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Active("Script Overlay Panel"));
    EXPECT_TRUE(stage().canOpenHomePanel) << "unlocked; the buttons look locked while the overlay is up";
    EXPECT_EQ(OptimizationManager::GetInstance(false)->AnimCount, 1)
        << "the intro's raise lowered, the script's held";
}

// Stage301's hint lines after its guide are the mission: they leave the stage playable.
TEST_F(StoryStages, Stage301LocksAtItsOwnScriptOnlyNotAtTheMissionAfterTheGuide) {
    LoadWithController<Stage301Manager>("Stage104", [this](Stage301Manager& c) {
        c.scriptFileName = "Stage104";
        c.guidePanel = &At("Guide Canvas/Guide");
    });
    TapThroughScript();
    EXPECT_FALSE(touch().isTouchEnabled) << "locked for the guide";
    ASSERT_TRUE(WaitFor("Guide", 2));
    ReadGuide();
    TapThroughScript();
    StepSeconds(1);
    EXPECT_TRUE(touch().isTouchEnabled);
    EXPECT_TRUE(Interactable("Home Button"));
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
    LoadWithController<Stage203Manager>("Stage105",
                                        [](Stage203Manager& m) { m.firstScriptFileName = "Stage105"; });
    OptimizationManager::GetInstance(false)->ChangeOptMode(c.optMode);
    TapThroughScript();
    EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::OPT_MODE_RECOMMENDED, 0), 1);
    engine::Text* banner = CloudCanvas::GetInstance()->notificationText;
    const bool shown = banner && banner->text().find("OPT mode") != std::string::npos;
    EXPECT_EQ(shown, c.bannerShown);
}

INSTANTIATE_TEST_SUITE_P(OptModes, Stage203Advice,
                         ::testing::Values(AdviceCase{1, 0, true}, AdviceCase{1, 1, false},
                                           AdviceCase{0, 0, false}));

// Stage702: inside the event block another theme, italic and no prompt; after it the first theme
// and normal lines, still without the prompt.
TEST_F(StoryStages, Stage702ChangesThemeAndStyleInsideItsEventBlock) {
    GameObject* original = nullptr;
    GameObject* edu = nullptr;
    Stage702Manager& m = LoadWithController<Stage702Manager>("Stage105", [&](Stage702Manager& c) {
        original = GameObject::Create("Original Theme");
        original->AddComponent<ColorManager>();
        edu = GameObject::Create("Edu Theme");
        edu->AddComponent<ColorManager>()->mainColor = engine::Color{1, 0.4f, 0.6f, 1};
        edu->SetActive(false);
        c.originalColorManager = original;
        c.eduColorManager = edu;
        c.scriptFileName = "Stage702";
    });
    script().StartDisplayingScript(
        "Stage702", {"before", "[EVENT_START]", "inside", "[EVENT_END]", "after", "end"}, false, false);
    StepSeconds(1);
    EXPECT_EQ(Line(), "> before");
    TapScriptPanel();
    StepSeconds(1);
    EXPECT_EQ(Line(), "inside");
    EXPECT_EQ(TextOf("Script Text").fontStyle(), engine::FontStyle::ITALIC);
    EXPECT_TRUE(edu->activeSelf());
    EXPECT_FALSE(original->activeSelf());
    TapScriptPanel();
    StepSeconds(1);
    EXPECT_EQ(Line(), "after");
    EXPECT_EQ(TextOf("Script Text").fontStyle(), engine::FontStyle::NORMAL);
    EXPECT_TRUE(original->activeSelf());
    EXPECT_FALSE(edu->activeSelf());
    EXPECT_TRUE(m.scriptManager.get() == &script());
}

// Stage802: each completed line of the event block brings up the memory of its count, for
// counts 0 to 3; a fifth line changes none.
TEST_F(StoryStages, Stage802ShowsOneMemoryPerEventLineForTheFirstFour) {
    std::vector<GameObject*> memories;
    Stage802Manager& m = LoadWithController<Stage802Manager>("Stage105", [&](Stage802Manager& c) {
        GameObject* holder = GameObject::Create("Stage802 Event");
        auto* event = holder->AddComponent<Stage802Event>();
        for (int i = 0; i < 4; ++i) {
            memories.push_back(GameObject::Create("Memory " + std::to_string(i)));
            memories.back()->SetActive(false);
            event->memoryList.emplace_back(memories.back());
        }
        c.stage802Event = event;
        c.firstScriptFileName = "Stage802";
    });
    script().StartDisplayingScript(
        "Stage802", {"[EVENT_START]", "m0", "m1", "m2", "m3", "m4", "[EVENT_END]", "after", "end"}, true,
        false);
    const std::vector<int> activeAfterLine = {0, 1, 2, 3, 3, 3};
    for (size_t line = 0; line < activeAfterLine.size(); ++line) {
        StepSeconds(1);
        SCOPED_TRACE("line " + std::to_string(line));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(memories[static_cast<size_t>(i)]->activeSelf(), i == activeAfterLine[line])
                << "memory " << i;
        TapScriptPanel();
    }
    EXPECT_EQ(m.eventTriggerCount, 4);
}

// Stage802 freezes at the goal: a second report saves nothing more.
TEST_F(StoryStages, Stage802SavesOnceWhateverReportsTheGoalAgain) {
    LoadWithController<Stage802Manager>("Stage105",
                                        [](Stage802Manager& c) { c.firstScriptFileName = "Stage105"; });
    ReadScript();
    stage().AfterGoalAchieved();
    EXPECT_FALSE(touch().isTouchEnabled);
    EXPECT_TRUE(touch().isGameOver);
    stage().AfterGoalAchieved();
    ASSERT_TRUE(WaitFor("Goal Panel", 2));
    EXPECT_EQ(h.log.Count("Local stage info updated: "), 1u);
}

}  // namespace
}  // namespace game::testing
