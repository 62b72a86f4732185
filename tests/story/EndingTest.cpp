#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/AutoplayFinger.h"
#include "game/autoplay/AutoplayStageFlow.h"
#include "game/autoplay/StagePoints.h"
#include "game/input/ScreenTouch.h"
#include "game/presentation/UICameraManager.h"
#include "game/progress/GPGSManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/records/StageInfo.h"
#include "game/registry/ComponentRegistry.h"
#include "game/stage/ScriptManager.h"
#include "game/stage/Stage807Manager.h"
#include "game/story/EmailContextText.h"
#include "game/story/EmailEventManager.h"
#include "game/story/EndingManager.h"
#include "game/story/Subtitles.h"
#include "game/ui/UITextManager.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/ScriptedGameServices.h"

namespace game {
namespace {

constexpr double FRAME = 1.0 / 30.0;  // the ending runs at the resting rate: the test stays quick

// The shipped ending scene, played through the pointer and the back key.
class EndingTest : public ::testing::Test {
protected:
    EndingTest()
        : h((RegisterGameTypes(), engine::testing::SourceDir() / "content"), FRAME),
          finger(*h.engine, 1 << 30) {}

    void Load() {
        services->SetSignedIn(true);
        GPGSManager::UseServices(services);
        h.LoadScene(StageManager::ENDING_STAGE_NAME);
        h.Step(2);
        // The letter comes first; the stage shows in its place.
        for (int i = 0; i < 1200 && !engine::GameObject::Find("Game Manager"); ++i) h.Step();
        h.Step(2);
    }
    EndingManager& Ending() { return *h.Require("Ending Manager").GetComponent<EndingManager>(); }
    Stage807Manager& Stage() { return *h.Require("Game Manager").GetComponent<Stage807Manager>(); }
    bool InEnding() { return engine::SceneManager::ActiveSceneName() == StageManager::ENDING_STAGE_NAME; }

    // Completes the line being typed, or shows the next one and completes it, by taps on the
    // script; the last line, typed with the script closed, takes none.
    void CompleteLine() {
        ScriptManager& script = *Stage().scriptManager;
        if (!script.isDisplayingLine) {
            ASSERT_TRUE(TapScript(finger));
        }
        for (int i = 0; i < 600 && script.isDisplayingLine; ++i)
            if (!TapScript(finger))
                h.Step();
        ASSERT_FALSE(script.isDisplayingLine);
    }
    void ReadToCutScenes() {
        for (int i = 0; i < 2000 && !Ending().cutsceneStarted; ++i)
            if (!TapScript(finger))
                h.Step();
        ASSERT_TRUE(Ending().cutsceneStarted);
    }
    void Seconds(double s) { h.Step(static_cast<int>(s / FRAME + 0.5)); }
    void WaitForPart(int lastIndex) {
        for (int i = 0; i < 3000 && InEnding() && Ending().lastIndex < lastIndex; ++i) h.Step();
    }
    void Press(const char* name) {
        ASSERT_TRUE(PressButton(finger, name, name)) << name << " does not take clicks";
        h.Step();
    }
    void BackKey() {
        engine::Input::Feed({engine::InputEvent::Kind::KEY_DOWN, 0, {}, engine::KeyCode::ESCAPE});
        h.Step();
        engine::Input::Feed({engine::InputEvent::Kind::KEY_UP, 0, {}, engine::KeyCode::ESCAPE});
        h.Step();
    }
    void WaitForMainScene() {
        for (int i = 0; i < 1200 && InEnding(); ++i)
            if (!DeclineSignIn(finger))
                h.Step();
        h.Step(2);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), StageManager::MAIN_SCENE_NAME);
    }
    // What every way out of the ending must have left.
    void ExpectRecorded(bool achievement) {
        EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::ENDING_PLAYED, 0), 1);
        const auto list = SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
        auto ending = std::find_if(list.begin(), list.end(), [](const StageInfo& i) {
            return i.GetStageName() == StageManager::ENDING_STAGE_NAME;
        });
        ASSERT_NE(ending, list.end());
        EXPECT_TRUE(ending->GetIsCleared());
        EXPECT_EQ(ending->GetUsedItemNum(), 0);
        EXPECT_EQ(ending->GetTotalItemNum(), 0);
        EXPECT_EQ(ending->GetClearTime(), 0.0f);
        EXPECT_EQ(h.log.Count("Local stage info updated: "), 1u);
        EXPECT_EQ(h.log.Count("Achievement - Stage807"), achievement ? 1u : 0u);
    }

    engine::testing::EngineHarness h;
    AutoplayFinger finger;
    std::shared_ptr<ScriptedGameServices> services = std::make_shared<ScriptedGameServices>();
};

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// The last script: four plain lines, an event block of three, the last line. The first two event
// lines crack the screen with a strong glitch, the third leaves it; the last line cracks it a third
// time and brightens the in-game camera.
TEST_F(EndingTest, TheEventLinesCrackTheScreenOnceEachAndTheLastLineBrightens) {
    Load();
    struct Row {
        const char* line;
        bool crack1, crack2, crack3, glitch, brighten;
    };
    const Row rows[] = {
        {"first plain line", false, false, false, false, false},
        {"second plain line", false, false, false, false, false},
        {"third plain line", false, false, false, false, false},
        {"fourth plain line", false, false, false, false, false},
        {"first event line", true, false, false, true, false},
        {"second event line", true, true, false, true, false},
        {"third event line", true, true, false, false, false},
        {"last line", true, true, true, true, true},
    };
    EXPECT_FALSE(h.Require("Game Manager").GetComponent<ScreenTouch>()->isTouchEnabled);
    Stage().UICM->enableSFX = true;  // the player's screen effects on, so the glitches show
    for (const Row& row : rows) {
        CompleteLine();
        h.Step();
        SCOPED_TRACE(row.line);
        Stage807Manager& stage = Stage();
        EXPECT_EQ(Shown(stage.crack1), row.crack1);
        EXPECT_EQ(Shown(stage.crack2), row.crack2);
        EXPECT_EQ(Shown(stage.crack3), row.crack3);
        EXPECT_EQ(stage.UICM->ge->enabled(), row.glitch);
        EXPECT_EQ(stage.ingameCameraAnim->currentStateName() == "Brighten", row.brighten);
        EXPECT_FALSE(Ending().cutsceneStarted);
        if (!row.brighten)
            Seconds(1.0);
    }
    EXPECT_EQ(Stage().eventCount, 3);
    Seconds(5.0);  // the camera's animation hands over to the first cut-scene
    EXPECT_TRUE(Ending().cutsceneStarted);
    EXPECT_FALSE(Ending().inGame->activeSelf());
    EXPECT_TRUE(Ending().cutScene1->activeSelf());
}

// The scene's top objects that start hidden, by name (a template's by its file name).
std::vector<std::string> HiddenAtStart(const std::string& scene) {
    std::ifstream in(engine::testing::SourceDir() / "content" / "Scenes" / (scene + ".json"));
    const nlohmann::json json = nlohmann::json::parse(in);
    std::vector<std::string> names;
    for (const auto& object : json.at("objects"))
        if (!object.value("active", true)) {
            const std::string name = object.value("name", object.value("prefab", std::string()));
            names.push_back(name.substr(name.rfind('/') + 1));
        }
    return names;
}

// The ending opens on the letter, in the player's language: the stage stays hidden while it is
// typed out whole, the input mode follows under it, then every hidden object shows in its place
// and the last script begins.
class EndingEmailTest : public EndingTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EndingEmailTest, TheLetterIsTypedOutWholeThenTheStageTakesItsPlace) {
    const std::string language = GetParam();
    SaveAndLoad::SaveSerialized(SaveAndLoad::LOCALIZATION, language);
    h.LoadScene(StageManager::ENDING_STAGE_NAME);
    h.Step(2);
    EmailEventManager& email = *h.Require("Email Event").GetComponent<EmailEventManager>();
    std::string letter;
    for (const std::string& line : ReadEmailContext("Stage807 Email")) letter += line + "\n";
    bool stageShown = false;
    for (int i = 0; i < 1200 && !email.inputMode->activeSelf(); ++i) {
        h.Step();
        stageShown = stageShown || engine::GameObject::Find("Game Manager");
    }
    ASSERT_TRUE(email.inputMode->activeSelf());
    EXPECT_FALSE(stageShown) << "the stage showed during the letter";
    EXPECT_EQ(email.emailContextText->lastContext, letter) << "the letter was cut short";
    EXPECT_TRUE(email.emailCanvas->activeSelf()) << "the letter stays under its input mode";
    EXPECT_EQ(h.Require("EMAIL_INPUT_MODE").GetComponent<engine::Text>()->text(),
              UITextManager::LoadUITextFromFile(language, UITextManager::BASIC_UI_TEXT_FILE_NAME)
                  .texts.at("EMAIL_INPUT_MODE"));
    for (int i = 0; i < 120 && !engine::GameObject::Find("Game Manager"); ++i) h.Step();
    h.Step(2);
    EXPECT_FALSE(email.emailCanvas->activeSelf());
    for (const std::string& name : HiddenAtStart(StageManager::ENDING_STAGE_NAME))
        EXPECT_NE(engine::GameObject::Find(name), nullptr) << name << " stayed hidden";
    EXPECT_EQ(Stage().scriptManager->scriptFileName, "Stage807");
    EXPECT_FALSE(Ending().cutsceneStarted);
}

INSTANTIATE_TEST_SUITE_P(Languages, EndingEmailTest, ::testing::Values("ENG", "KOR"));

TEST_F(EndingTest, PlayedThroughItRecordsTheEndingReportsTheAchievementAndGoesHome) {
    Load();
    BackKey();  // the in-game part has no home dialog
    EXPECT_FALSE(Ending().isHomePanelActive);
    ReadToCutScenes();
    EXPECT_TRUE(Ending().homeButton->activeSelf());
    EXPECT_TRUE(Ending().skipButton->activeSelf());
    // Each cut-scene's timeline leaves time for every subtitle of its file, in the story's order.
    auto everySubtitleShown = [](const engine::Ref<engine::GameObject>& object) {
        const Subtitles& subtitles = *object->GetComponent<Subtitles>();
        return subtitles.count == static_cast<int>(subtitles.dialogueArray.size());
    };
    WaitForPart(1);
    EXPECT_TRUE(Ending().endingCredits->activeSelf());
    EXPECT_FALSE(Ending().cutScene1->activeSelf());
    EXPECT_TRUE(everySubtitleShown(Ending().subtitlesObj1));
    WaitForPart(2);
    EXPECT_TRUE(Ending().cutScene2->activeSelf());
    EXPECT_FALSE(Ending().endingCredits->activeSelf());
    EXPECT_FALSE(Ending().skipUsed);
    for (int i = 0; i < 3000 && !Ending().resultSaved; ++i) h.Step();  // the closing fade records it
    EXPECT_TRUE(everySubtitleShown(Ending().subtitlesObj2));
    WaitForMainScene();
    ExpectRecorded(true);
}

// The credits roll behind a cover under the home and skip buttons, drawn over the roll: from below
// the screen at the start to behind the cover at the end, no credit shows where a button is.
TEST_F(EndingTest, TheCreditsRollClearOfTheButtons) {
    struct Box {
        engine::Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    };
    auto boxOf = [](const engine::GameObject& go) {
        Box b;
        for (const auto& c : go.rectTransform()->GetWorldCorners()) {
            b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y)};
            b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y)};
        }
        return b;
    };
    Load();
    ReadToCutScenes();
    WaitForPart(1);
    engine::GameObject& cover = h.Require("Credits Cover");
    const Box under = boxOf(cover);
    for (const char* name : {"Ending Home Button", "Ending Skip Button"}) {
        const Box button = boxOf(h.Require(name));
        EXPECT_GE(button.min.y, under.min.y) << name << " stands on the cover";
        EXPECT_LE(button.max.y, under.max.y) << name;
    }
    engine::Transform* roll = h.Require("Credits Roll").transform();
    EXPECT_GT(cover.transform()->GetSiblingIndex(), roll->GetSiblingIndex())
        << "the cover is drawn over the roll";
    // What shows of the credits: each entry below the cover's lower edge, on the screen.
    auto showing = [&] {
        for (engine::Transform* entry : roll->children()) {
            const Box b = boxOf(*entry->gameObject());
            if (std::min(b.max.y, under.min.y) > std::max(b.min.y, 0.0f))
                return true;
        }
        return false;
    };
    EXPECT_FALSE(showing()) << "the roll starts below the screen";
    bool shown = false, showingLast = true;
    while (InEnding() && Ending().lastIndex == 1) {
        showingLast = showing();
        shown = shown || showingLast;
        h.Step();
    }
    EXPECT_TRUE(shown);
    EXPECT_FALSE(showingLast) << "at the credits' end every entry has gone behind the cover";
}

// However late the first skip, the ending is recorded without its achievement.
class EndingSkipTest : public EndingTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndingSkipTest, SkippingFromAnyPartRecordsTheEndingWithoutTheAchievement) {
    const int from = GetParam();  // the part the first skip is pressed in: 1, 2 or 3
    Load();
    ReadToCutScenes();
    WaitForPart(from - 1);
    for (int part = from; part <= 3; ++part) {
        ASSERT_EQ(Ending().lastIndex, part - 1);
        Press("Ending Skip Button");
        if (part < 3) {
            EXPECT_EQ(Ending().lastIndex, part) << "the skip ended part " << part << " at once";
        }
    }
    WaitForMainScene();
    ExpectRecorded(false);
}

INSTANTIATE_TEST_SUITE_P(FromEachPart, EndingSkipTest, ::testing::Values(1, 2, 3));

// The home dialog in the credits: the back key opens and closes it; its OK leaves through the
// loading cover, records the ending with its achievement, and a credits timeline that stops as the
// scene goes changes nothing.
TEST_F(EndingTest, LeftThroughTheHomeDialogItIsRecordedAndNothingMovesOn) {
    Load();
    ReadToCutScenes();
    WaitForPart(1);
    BackKey();
    EXPECT_TRUE(Ending().isHomePanelActive);
    EXPECT_TRUE(Ending().homePanel->activeSelf());
    BackKey();
    EXPECT_FALSE(Ending().isHomePanelActive);
    Press("Ending Home Button");
    EXPECT_TRUE(h.Require("Ending Home Overlay Panel").activeSelf());
    Press("HOME_PANEL_OK_BTN");
    EXPECT_TRUE(Ending().homeButtonClicked);
    Ending().OnTimelineEnd(2);  // as the credits' timeline would, stopped by the teardown
    EXPECT_EQ(Ending().lastIndex, 1);
    EXPECT_FALSE(Ending().cutScene2->activeSelf());
    WaitForMainScene();
    ExpectRecorded(true);
}

// A second completion finds the ending's record cleared: it sets "ENDING_PLAYED" again and
// neither renews the stamp nor changes the list.
TEST_F(EndingTest, ASecondCompletionOnlySetsTheEndingPlayedAgain) {
    StageInfo done;
    done.SetStageName(StageManager::ENDING_STAGE_NAME);
    done.SetIsCleared(true);
    done.SetUsedItemNum(4);
    SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, std::vector<StageInfo>{done});
    engine::Prefs::SetString(SaveAndLoad::LATEST_UPDATE_TIME, "stamp");
    Load();
    Ending().SaveEndingResult();
    EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::ENDING_PLAYED, 0), 1);
    EXPECT_EQ(engine::Prefs::GetString(SaveAndLoad::LATEST_UPDATE_TIME, ""), "stamp");
    const auto list = SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].GetUsedItemNum(), 4);
    EXPECT_FALSE(h.log.Contains("Local stage info updated: "));
}

}  // namespace
}  // namespace game
