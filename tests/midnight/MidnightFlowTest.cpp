#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/autoplay/MidnightAutoplay.h"
#include "game/autoplay/MidnightPointer.h"
#include "game/autoplay/StagePoints.h"
#include "game/midnight/InteractablePanel.h"
#include "game/midnight/InteractableTextHanger.h"
#include "game/midnight/InteractableTextShelf.h"
#include "game/midnight/WipeablePanel.h"
#include "game/progress/SaveAndLoad.h"
#include "tests/midnight/MidnightFixture.h"

namespace game {
namespace {

using testing::MidnightFixture;

int Count(const std::vector<StageInfo>& list, const std::string& name) {
    return static_cast<int>(std::count_if(list.begin(), list.end(),
                                          [&](const StageInfo& i) { return i.GetStageName() == name; }));
}

void PressKey(engine::KeyCode key, MidnightFixture& f) {
    engine::Input::Feed({engine::InputEvent::Kind::KEY_DOWN, 0, {}, key});
    f.h.Step();
    engine::Input::Feed({engine::InputEvent::Kind::KEY_UP, 0, {}, key});
    f.h.Step();
}

void PlayToNextScene(MidnightFixture& f, const std::string& title) {
    for (int i = 0; i < 60 * 60 && engine::SceneManager::ActiveSceneName() == title; ++i) f.h.Step();
    ASSERT_NE(engine::SceneManager::ActiveSceneName(), title) << "the scene did not end";
}

// Zoom-in only, next stage locked: no skip button; the day panel follows the last phrase; at the
// day panel the record list gains the next stage once, and the change stamp is left alone; no
// achievement.
TEST(MidnightFlow, ZoomInSceneUnlocksTheNextStageAtTheDayPanel) {
    MidnightFixture f;
    SaveAndLoad::SaveSerialized(SaveAndLoad::LATEST_UPDATE_TIME, std::string("stamp"));
    engine::Prefs::SetString(SaveAndLoad::LATEST_PLAYED_STAGE, "Main Scene");  // as the menu left it
    f.Load("StageM01");
    EXPECT_EQ(f.Manager().nextScene, "Stage101");
    EXPECT_FALSE(f.Manager().isNextStageUnlocked());
    EXPECT_FALSE(f.Manager().skipButton->gameObject()->activeSelf());
    EXPECT_EQ(engine::Prefs::GetString(SaveAndLoad::LATEST_PLAYED_STAGE), "StageM01");
    for (const engine::Prefs::Entry& e : engine::Prefs::All())
        EXPECT_EQ(e.key.find("unreadable"), std::string::npos) << e.key << " was set aside";
    EXPECT_EQ(f.Manager().zoomInTextCount(), 5);

    f.Seconds(10.5f + 4.5f);  // the last phrase is still on screen
    EXPECT_EQ(f.Manager().zoomInTextCount(), 1);
    EXPECT_FALSE(f.Manager().midnightCanvas->transform()->Find("Day Panel")->gameObject()->activeSelf());
    EXPECT_EQ(Count(f.Records(), "Stage101"), 0);
    f.Seconds(3.3f);
    EXPECT_TRUE(f.Manager().midnightCanvas->transform()->Find("Day Panel")->gameObject()->activeSelf());
    EXPECT_FALSE(f.Manager().homeEnabled());
    PressKey(engine::KeyCode::ESCAPE, f);  // the back key does nothing now
    EXPECT_FALSE(f.Manager().isHomePanelActive());
    const auto records = f.Records();
    ASSERT_EQ(Count(records, "Stage101"), 1);
    EXPECT_FALSE(std::find_if(records.begin(), records.end(), [](const StageInfo& i) {
                     return i.GetStageName() == "Stage101";
                 })->GetIsCleared());
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::LATEST_UPDATE_TIME), "stamp");
    PlayToNextScene(f, "StageM01");
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Stage101");
    EXPECT_FALSE(f.h.log.Contains("Achievement - "));
}

// The unlock goes into the list as stored at the day panel: a record a cloud merge wrote meanwhile stays.
TEST(MidnightFlow, TheUnlockKeepsRecordsWrittenDuringTheScene) {
    MidnightFixture f;
    f.Load("StageM01");
    f.SeedRecords({"Stage106", "Stage101"});  // a merge finished meanwhile, and unlocked it already
    f.Seconds(19.0f);
    ASSERT_FALSE(f.Manager().homeEnabled()) << "the day panel shows";
    const auto records = f.Records();
    EXPECT_EQ(Count(records, "Stage106"), 1);
    EXPECT_EQ(Count(records, "Stage101"), 1);  // appended only if absent
}

// Next stage unlocked: the skip button shows and loads it through the loading cover, writing nothing.
TEST(MidnightFlow, SkipButtonShowsOnlyWhenTheNextSceneIsUnlocked) {
    MidnightFixture f;
    f.SeedRecords({"Stage101"});
    f.Load("StageM01");
    engine::Button& skip = *f.Manager().skipButton;
    ASSERT_TRUE(skip.gameObject()->activeInHierarchy());
    engine::PointerEventData tap;
    skip.OnPointerClick(tap);
    skip.OnPointerClick(tap);
    EXPECT_FALSE(skip.interactable());
    EXPECT_FALSE(f.Manager().homeButton->interactable());
    EXPECT_TRUE(f.h.log.Contains("Load Scene (Set Color): Stage101"));
    f.Seconds(3.0f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Stage101");
    EXPECT_EQ(f.Records().size(), 1u);
}

// The home dialog by the pointer: the home button shows it over its shade, and a tap on the shade or
// the back key takes both away again.
TEST(MidnightFlow, TheHomeDialogGoesByATapOnItsShadeOrTheBackKey) {
    MidnightFixture f;
    f.Load("StageM04");
    engine::GameObject& shade =
        *f.h.Require("Midnight Home Canvas").transform()->Find("Midnight Home Overlay Panel")->gameObject();
    for (const char* closing : {"a tap on the shade", "the back key"}) {
        SCOPED_TRACE(closing);
        f.finger.Tap(ScreenPointOfRectCentre(*f.Manager().homeButton->transform()));
        ASSERT_TRUE(f.Manager().isHomePanelActive());
        EXPECT_TRUE(shade.activeSelf());
        if (closing[0] == 'a')
            f.finger.Tap({540, 60});
        else
            PressKey(engine::KeyCode::ESCAPE, f);
        EXPECT_FALSE(f.Manager().isHomePanelActive());
        EXPECT_FALSE(shade.activeSelf());
        EXPECT_FALSE(f.h.Require("Midnight Home Canvas")
                         .transform()
                         ->Find("Midnight Home Panel")
                         ->gameObject()
                         ->activeSelf());
    }
}

// The home dialog's OK locks itself as well as the two buttons: a second tap starts no second load.
TEST(MidnightFlow, HomeDialogOkLoadsTheMainSceneOnce) {
    MidnightFixture f;
    f.Load("StageM04");
    PressKey(engine::KeyCode::ESCAPE, f);
    ASSERT_TRUE(f.Manager().isHomePanelActive());
    PressKey(engine::KeyCode::ESCAPE, f);
    ASSERT_FALSE(f.Manager().isHomePanelActive());
    PressKey(engine::KeyCode::ESCAPE, f);
    engine::GameObject& ok =
        *f.h.Require("Midnight Home Panel").transform()->Find("HOME_PANEL_OK_BTN")->gameObject();
    auto* button = ok.GetComponent<engine::Button>();
    ASSERT_TRUE(button->IsInteractable());
    engine::PointerEventData tap;
    button->OnPointerClick(tap);
    button->OnPointerClick(tap);  // Button ignores clicks once it is not interactable
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::FIRST_TIME_OPENING_MAIN_SCENE, 1), 0);
    EXPECT_EQ(f.h.log.Count("Load Scene (Set Color): Main Scene"), 1) << "one load request only";
}

// A complete wrong arrangement costs the achievement; the group is still solved by moving words on.
TEST(MidnightFlow, AWrongArrangementCostsTheArrangeAchievement) {
    MidnightFixture f;
    f.Load("StageM03");
    auto shelfReady = [] {
        auto shelves = ActiveComponents<InteractableTextShelf>();
        return !shelves.empty() && WordsShown(*shelves[0]);
    };
    for (int i = 0; i < 60 * 40 && !shelfReady(); ++i) f.h.Step();
    ASSERT_TRUE(shelfReady());
    InteractableTextShelf& shelf = *ActiveComponents<InteractableTextShelf>()[0];
    auto dropAt = [&](int index, engine::Vector2 to) {
        DragWordTo(f.finger, MidnightScreenPoint(*WordAtPlace(MovableWords(), index)->transform()), to);
    };
    auto drop = [&](int index, int hanger) {
        dropAt(index, MidnightScreenPoint(*shelf.hangerArray()[hanger]->transform()));
    };
    drop(2, 0);
    drop(1, 1);
    drop(0, 2);  // "waiting keep I": complete and wrong
    EXPECT_FALSE(f.Manager().arrangingSuccess);
    EXPECT_EQ(ActiveComponents<InteractableTextShelf>().size(), 1u);
    dropAt(2, {540, 1500});  // off the shelf
    drop(0, 0);              // moved from hanger 2 to the freed hanger 0
    EXPECT_TRUE(shelf.hangerArray()[2]->CheckPanelEmpty());
    drop(2, 2);
    EXPECT_FALSE(f.h.log.Contains("Achievement - "));
    f.Manager().nextScene = "Stage101";  // a successor every build has: the words are what counts here
    MidnightAutoplay autoplay(*f.h.engine, 60 * 120);
    EXPECT_EQ(autoplay.Play(), "Stage101");
    EXPECT_FALSE(f.h.log.Contains("Achievement - Midnight-Arrange"));
}

}  // namespace
}  // namespace game
