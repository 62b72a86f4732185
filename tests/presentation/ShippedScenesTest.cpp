/*
 * Runs the scenes in the game's build list through the engine harness and checks what they must
 * hold once started: no glitch sound without its effect, and the objects that components look up
 * by name. A last test works the buttons of the effects showcase and follows the loading cover
 * into the other showcase scene. Scenes are loaded one after another in the same harness, so each
 * check has to be made before the next load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/common/SceneNames.h"
#include "game/common/StageName.h"
#include "game/presentation/UICameraManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/registry/ComponentRegistry.h"
#include "game/ui/SceneLoadingCanvas.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::GameObject;
using engine::testing::EngineHarness;
using engine::testing::SourceDir;

class ShippedScenes : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        // The harness is a member and so is built before SetUp, which means the setting is stored
        // with the engine already in place.
        SaveAndLoad::SaveSerialized(SaveAndLoad::ENABLE_SFX, std::string("true"));
    }
    EngineHarness h{SourceDir() / "content", 0.05};
};

TEST_F(ShippedScenes, NoCameraHasAGlitchSoundWithoutItsGlitchEffect) {
    for (const std::string& title : engine::BuildSettings::scenes()) {
        h.LoadScene(title);
        h.Step(2);
        EXPECT_FALSE(h.log.Contains(UICameraManager::GLITCH_SOUND_WITHOUT_EFFECT)) << title;
        // Clearing the log after each scene keeps one scene's message from being blamed on the
        // next.
        h.log.Clear();
    }
}

// The objects that components of several folders find by name, as the scene generators write them.
TEST_F(ShippedScenes, EachSceneHoldsTheObjectsItsComponentsFindByName) {
    const std::vector<const char*> story = {GAME_MANAGER, UI_CAMERA,      ITEM_SHELF,   ITEM_FLOATING_CANVAS,
                                            MAIN_CANVAS,  VIEWPORT_PANEL, SCRIPT_PANEL, HINT_BUTTON};
    const std::vector<const char*> midnight = {MIDNIGHT_MANAGER, MIDNIGHT_CAMERA};
    const std::vector<const char*> menu = {MAIN_MENU_MANAGER, UI_CAMERA, MAIN_PANEL};
    for (const std::string& title : engine::BuildSettings::scenes()) {
        const StageName name(title);
        // A midnight question scene is a puzzle stage run by a MidnightStageManager.
        std::ifstream file(SourceDir() / "content" / "Scenes" / (title + ".json"));
        // The file is searched as plain text. The quotes are part of the search, so a longer name
        // that merely contains this one does not match; a file that cannot be opened counts as
        // having no questions.
        const bool questions =
            std::string(std::istreambuf_iterator<char>(file), {}).find("\"MidnightStageManager\"") !=
            std::string::npos;
        // The order decides: the menu first, then midnight scenes without questions, then day
        // stages and question scenes. A midnight scene with questions therefore gets the story
        // list, and a scene that fits none gets null and is skipped unloaded.
        const std::vector<const char*>* expected = title == StageName::MAIN_SCENE    ? &menu
                                                   : name.IsMidnight() && !questions ? &midnight
                                                   : name.Day() || questions         ? &story
                                                                                     : nullptr;
        if (!expected)
            continue;
        h.LoadScene(title);
        h.Step();
        // A stage that opens on an e-mail shows its objects after it.
        if (GameObject::Find("Email Event"))
            for (int i = 0; i < 600 && !GameObject::Find(GAME_MANAGER); ++i) h.Step();
        // If the 600 steps ran out before the e-mail gave way, the objects still hidden are
        // reported here by name.
        for (const char* object : *expected) EXPECT_TRUE(GameObject::Find(object)) << title << ": " << object;
    }
}

// The two showcase scenes reach each other through the cover, and their buttons switch the effects.
TEST_F(ShippedScenes, TheShowcaseButtonsSwitchEachEffectAndLoadTheOtherScene) {
    h.LoadScene("Effects Showcase");
    h.Step();
    auto click = [&](const char* button) {
        auto* b = h.Require(button).GetComponent<engine::Button>();
        // Invokes the button's stored calls directly, so neither the pointer nor what lies over
        // the button plays a part.
        for (const auto& call : b->onClickCalls) call.Invoke();
    };
    UICameraManager& camera = *h.Require("UI Camera").GetComponent<UICameraManager>();
    struct Switch {
        const char *on, *off;
        engine::ImageEffect* effect;
    };
    for (const Switch& s : {Switch{"Bloom On Button", "Bloom Off Button", camera.bloom.get()},
                            Switch{"Noise On Button", "Noise Off Button", camera.noise.get()},
                            Switch{"Blur On Button", "Blur Off Button", camera.blur.get()}}) {
        // An assertion that ends the test, because the lines below dereference the pointer.
        ASSERT_TRUE(s.effect) << s.on;
        click(s.on);
        EXPECT_TRUE(s.effect->enabled()) << s.on;
        click(s.off);
        EXPECT_FALSE(s.effect->enabled()) << s.off;
    }
    click("Glitch Button");
    EXPECT_TRUE(camera.ge->enabled());
    // The glitch is ended through the sound effects switch: turning that off must also disable the
    // running effect.
    click("SFX Off Button");
    EXPECT_FALSE(camera.ge->enabled());

    // The camera reference belongs to the scene being left, so it must not be used from here on.
    click("Next Scene Button");
    EXPECT_TRUE(SceneLoadingCanvas::Instance()->gameObject()->activeSelf());
    // Waits for the cover to hide again, for at most 80 steps, so a load that hangs fails the
    // checks below instead of looping forever.
    for (int i = 0; i < 80 && SceneLoadingCanvas::Instance()->gameObject()->activeSelf(); ++i) h.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Layout Showcase");
    EXPECT_TRUE(h.Require("Curtain").activeSelf()) << "the black canvas shows its children";
}

}  // namespace
}  // namespace game
