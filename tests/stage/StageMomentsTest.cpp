/*
 * Compares pictures of Stage103 at chosen moments with stored references, in English and in
 * Korean. Each test starts a fresh engine with its own preferences and a fixed random seed, lets
 * its case drive the game to the moment, then captures the window. The cases call the game's
 * components directly and wait through Until, which runs frames until a condition holds. The
 * window is shared by the whole suite, and without a display the tests are skipped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlUnavailable.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/menu/GuidePanel.h"
#include "game/presentation/UICameraManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/registry/ComponentRegistry.h"
#include "game/stage/HintButtonManager.h"
#include "game/stage/HomeManager.h"
#include "game/stage/ScriptManager.h"
#include "game/stage/StageManager.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using engine::GameObject;
using engine::testing::Picture;

// reach is a plain function pointer, so its lambdas cannot capture and get the frame step as an
// argument.
struct PictureCase {
    const char* name;
    // Brings Stage103 to the moment pictured; each step waits on the game, not on the clock.
    void (*reach)(std::function<void()> frame);
};

GameObject& Manager() {
    return *GameObject::Find("Game Manager");
}

// done is checked before each frame, so a condition that already holds runs none. The limit of
// 2000 frames ends the wait for a moment that never comes.
void Until(const std::function<void()>& frame, const std::function<bool()>& done) {
    for (int guard = 0; guard < 2000 && !done(); ++guard) frame();
}

// No glitch left on screen: the pictures do not depend on its random blocks.
void GlitchOver(const std::function<void()>& frame) {
    UICameraManager& cm = *GameObject::Find("UI Camera")->GetComponent<UICameraManager>();
    Until(frame, [&] { return !cm.ge->enabled(); });
}

void ReadScriptOut(const std::function<void()>& frame) {
    ScriptManager& sm = *Manager().GetComponent<ScriptManager>();
    Until(frame, [&] {
        // The condition does the reading itself: each check asks for the next line. It holds once
        // the index has passed the last line and nothing is still being typed.
        sm.ShowNextLine();
        return sm.lineIndex >= static_cast<int>(sm.script.size()) && !sm.isDisplayingLine;
    });
}

// The story, the guide that follows it read page by page, and the mission line it leaves.
void ReadToTheMission(const std::function<void()>& frame) {
    ReadScriptOut(frame);
    GuidePanel* guide = nullptr;
    Until(frame, [&] {
        GameObject* first = GameObject::Find("First Guide");
        guide = first ? first->GetComponent<GuidePanel>() : nullptr;
        return guide != nullptr;
    });
    while (GameObject::Find("GUIDE_NEXT_BTN")) guide->OnNextButtonClicked();
    guide->OnDoneButtonClicked();
    // Closing the guide leaves the mission line to be shown, so the script is read out a second
    // time.
    ReadScriptOut(frame);
    GlitchOver(frame);
}

const PictureCase CASES[] = {
    {"typing",
     [](std::function<void()> frame) {
         ScriptManager& sm = *Manager().GetComponent<ScriptManager>();
         // size() counts bytes, and a Hangul syllable takes three in UTF-8, so the Korean picture
         // stops after fewer letters than the English one.
         Until(frame, [&] { return sm.scriptText && sm.scriptText->text().size() >= 24; });
     }},
    {"goal_panel",
     [](std::function<void()> frame) {
         ReadToTheMission(frame);
         StageManager& stage = *Manager().GetComponent<StageManager>();
         // Fixes the clear time at 125.7 s, or 2 min 5.7 s, however many frames the reading took.
         stage.startTime = static_cast<float>(engine::Time::time) - 125.7f;
         stage.AfterGoalAchieved();
         Until(frame, [] { return GameObject::Find("Goal Panel") != nullptr; });
         GlitchOver(frame);
     }},
    {"hint_dialog",
     [](std::function<void()> frame) {
         ReadToTheMission(frame);
         HintButtonManager& hints = *Manager().GetComponent<HintButtonManager>();
         hints.OnHintButtonClicked();
         // The two-minute wait counts from the checkpoint, so one 10 s ahead leaves 130 s, and the
         // next frame takes that just below 2m 10s.
         hints.hintCheckpoint = static_cast<float>(engine::Time::time) + 10.0f;  // 2m 9s and a little
         frame();
     }},
    {"home_panel",
     [](std::function<void()> frame) {
         ReadToTheMission(frame);
         Manager().GetComponent<HomeManager>()->OnHomeButtonClicked();
         frame();
     }},
};

class StagePicture : public ::testing::TestWithParam<std::tuple<PictureCase, const char*>> {
protected:
    static void SetUpTestSuite() {
        // A window already open, or an earlier failure to open one, is kept if the suite is set up
        // again.
        if (!platform_ && whyNot_.empty())
            platform_ = engine::testing::OpenPictureWindow(360, 640, "Quadview stage pictures", whyNot_);
    }
    void SetUp() override {
        if (!platform_)
            GTEST_SKIP() << "no display for the stage pictures: " << whyNot_;
        RegisterGameTypes();
        // The engine comes first because it is given the preferences file the next lines write to;
        // the seed and the preferences must be set before the scene loads.
        engine_ = std::make_unique<engine::Engine>(engine::EngineDesc{
            platform_, engine::testing::SourceDir() / "content", dir_.path() / "prefs.db"});
        engine::Random::InitState(5);
        SaveAndLoad::SaveSerialized(SaveAndLoad::ENABLE_SFX, std::string("true"));
        SaveAndLoad::SaveSerialized(SaveAndLoad::LOCALIZATION, std::string(std::get<1>(GetParam())));
        engine::Prefs::SetInt(SaveAndLoad::LOGGED_IN, 0);
        engine::SceneManager::LoadScene("Stage103");
        engine_->Frame();
    }
    void TearDown() override { engine_.reset(); }

    static inline engine::SdlPlatform* platform_ = nullptr;
    static inline std::string whyNot_;
    engine::testing::TempDir dir_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_P(StagePicture, MatchesItsReference) {
    const auto& [c, language] = GetParam();
    c.reach([this] { engine_->Frame(); });
    // Real time differs from run to run, so it is set to a fixed value right before the capture,
    // with no frame in between.
    engine::Time::realtimeSinceStartup = 2.0;
    Picture p;
    p.rgba = platform_->Capture(p.width, p.height);
    // An empty string means a match, otherwise it holds the reason. References are found by names
    // such as stage103_typing_ENG, so renaming a case needs a renamed reference.
    const std::string why =
        engine::testing::MatchGolden(std::string("stage103_") + c.name + "_" + language, p);
    EXPECT_TRUE(why.empty()) << why;
}

INSTANTIATE_TEST_SUITE_P(Moments, StagePicture,
                         ::testing::Combine(::testing::ValuesIn(CASES), ::testing::Values("ENG", "KOR")),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param);
                         });

}  // namespace
}  // namespace game
