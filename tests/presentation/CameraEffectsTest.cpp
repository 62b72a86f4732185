/*
 * Tests the camera effects of a stage: glitch with its crackle, bloom, noise, blur and vignette,
 * and the stored setting that switches them. A fixture builds a UI camera and a separate blur
 * camera, and the cases then call the camera's manager directly or go through the manager behind
 * the settings buttons. Story glitches also raise a shared count that lifts the target frame rate
 * from 30 to 45, so the cases watch that count beside the visible effect. The setting and the
 * screen size must be in place before a camera is made, since its manager reads both as it starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/VignetteEffect.h"
#include "engine/ui/Button.h"
#include "game/presentation/ImageEffectManager.h"
#include "game/presentation/OptimizationManager.h"
#include "game/presentation/UICameraManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/registry/ComponentRegistry.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::Application;
using engine::GameObject;
using engine::testing::EngineHarness;
using engine::testing::SourceDir;

// A stage camera with the glitch and noise authored off and the bloom on, a blur camera, and the
// crackle; the screen-effect setting as stored before the camera is made.
class CameraEffects : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        h.LoadScene("Engine Check");
        rate = OptimizationManager::GetInstance(true);
    }
    // The screen size is static and outlives a test; without this, the scaling cases would pass
    // their sizes on to later tests.
    void TearDown() override {
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
    }

    // A null enableSfx stores nothing, which stands for a player who never chose. The blur camera
    // is made first, so it already exists when the manager awakes.
    UICameraManager& MakeCamera(const char* enableSfx, bool isMainScene = false, bool withGlitch = true) {
        if (enableSfx)
            SaveAndLoad::SaveSerialized(SaveAndLoad::ENABLE_SFX, std::string(enableSfx));
        blurCamera = GameObject::Create("Blur Camera");
        blurCamera->AddComponent<engine::Camera>();
        blurCamera->AddComponent<engine::BlurEffect>()->SetEnabled(false);
        GameObject* go = GameObject::Create("UI Camera");
        go->SetActive(false);  // fields first, then Awake, as a scene file does
        go->AddComponent<engine::Camera>();
        if (withGlitch)
            go->AddComponent<engine::GlitchEffect>()->SetEnabled(false);
        go->AddComponent<engine::BloomEffect>();
        go->AddComponent<engine::NoiseEffect>()->SetEnabled(false);
        go->AddComponent<engine::VignetteEffect>();
        auto* m = go->AddComponent<UICameraManager>();
        m->isMainScene = isMainScene;
        m->glitchSound = Crackle();
        go->SetActive(true);
        return *m;
    }
    // A constant non-zero level, so the clip holds real signal rather than silence.
    static std::shared_ptr<engine::AudioClip> Crackle() {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->data.assign(4800, engine::AudioClip::FromFloat(0.5f));
        return clip;
    }
    engine::BlurEffect& Blur() { return *blurCamera->GetComponent<engine::BlurEffect>(); }
    // The crackle loops from the start, so whether it plays says nothing; being heard is decided
    // by the mute flag alone.
    bool Sounding(UICameraManager& m) { return m.asrc && !m.asrc->mute; }

    EngineHarness h{SourceDir() / "content", 0.05};
    OptimizationManager* rate = nullptr;
    GameObject* blurCamera = nullptr;
};

TEST_F(CameraEffects, TheCrackleLoopsMutedThroughTheGlitchGroup) {
    UICameraManager& m = MakeCamera("true");
    ASSERT_TRUE(m.asrc);
    EXPECT_TRUE(m.asrc->mute);
    EXPECT_TRUE(m.asrc->loop);
    EXPECT_TRUE(m.asrc->isPlaying());
    ASSERT_TRUE(m.asrc->outputAudioMixerGroup);
    EXPECT_EQ(m.asrc->outputAudioMixerGroup->path, "Master/SFX/Glitch");
    EXPECT_TRUE(m.enableSFX);
    EXPECT_TRUE(m.enableBloom);
    EXPECT_FALSE(m.enableNoise);
    EXPECT_FALSE(m.enableGe);
}

// Both glitches last 1 s, starting at 0 s and 0.5 s, so their ends fall at 1.0 s and 1.5 s. The
// count goes 1, 2, 1, 0, and the target rate returns to 30 only when it reaches 0.
TEST_F(CameraEffects, TwoOverlappingStoryGlitchesEndAtTheFirstsEndAndReleaseTheRateTwice) {
    UICameraManager& m = MakeCamera("true");
    m.ActivateGlitch(2.0f, 1.0f, false);
    EXPECT_TRUE(m.ge->enabled());
    EXPECT_TRUE(Sounding(m));
    EXPECT_EQ(rate->AnimCount, 1);
    EXPECT_EQ(Application::targetFrameRate, 45);
    h.Step(10);  // 0.5 s
    m.ActivateGlitch(0.5f, 1.0f, false);
    // The later call replaces the intensity of the glitch already showing.
    EXPECT_EQ(m.ge->intensity, 0.5f);
    EXPECT_EQ(rate->AnimCount, 2);
    h.Step(9);  // 0.95 s
    EXPECT_TRUE(m.ge->enabled());
    h.Step(2);  // 1.05 s: the first switch-off ends the visible glitch
    EXPECT_FALSE(m.ge->enabled());
    EXPECT_FALSE(Sounding(m));
    EXPECT_EQ(rate->AnimCount, 1);
    // The second glitch still holds its request although nothing is visible any more.
    EXPECT_EQ(Application::targetFrameRate, 45);
    h.Step(10);  // 1.55 s
    EXPECT_EQ(rate->AnimCount, 0);
    EXPECT_EQ(Application::targetFrameRate, 30);
}

TEST_F(CameraEffects, WithEffectsOffAGlitchNeitherShowsSoundsNorAsksForFrames) {
    // A missing setting must act like a stored "false". The cast gives both list elements the same
    // type, which the braced list needs.
    for (const char* stored : {"false", static_cast<const char*>(nullptr)}) {
        UICameraManager& m = MakeCamera(stored);
        EXPECT_FALSE(m.enableSFX);
        EXPECT_FALSE(m.bloom->enabled()) << "the authored bloom goes off with the setting";
        m.ActivateGlitch(2.0f, 1.0f, false);
        // Asking for blur or bloom directly must not get round the setting either.
        m.EnableBlur();
        m.EnableBloom();
        EXPECT_FALSE(m.ge->enabled());
        EXPECT_FALSE(Sounding(m));
        EXPECT_FALSE(Blur().enabled());
        EXPECT_FALSE(m.bloom->enabled());
        EXPECT_EQ(rate->AnimCount, 0);
        EXPECT_EQ(Application::targetFrameRate, 30);
        // The next pass builds cameras with the same names, so these go at once. The stored
        // "false" must go as well, or the pass with nothing stored would still find it.
        engine::DestroyImmediate(m.gameObject());
        engine::DestroyImmediate(blurCamera);
        engine::Prefs::DeleteAll();
    }
}

TEST_F(CameraEffects, OffThenOnRestoresOnlyWhatWasOnAndTheBlurOutsideTheMainScene) {
    for (bool mainScene : {false, true}) {
        UICameraManager& m = MakeCamera("true", mainScene);
        m.DisableAllSFXs();
        EXPECT_FALSE(m.bloom->enabled());
        m.EnableAllSFXs();
        EXPECT_TRUE(m.bloom->enabled());
        EXPECT_FALSE(m.noise->enabled());
        EXPECT_FALSE(m.ge->enabled());
        // The blur was authored off, yet outside the main scene switching the effects on turns it
        // on; the other effects return to their earlier state.
        EXPECT_EQ(Blur().enabled(), !mainScene) << "main scene: " << mainScene;
        engine::DestroyImmediate(m.gameObject());
        engine::DestroyImmediate(blurCamera);
    }
}

TEST_F(CameraEffects, RandomGlitchesPauseOneToMaxSecondsAndShowNothingWhileHeldBack) {
    UICameraManager& m = MakeCamera("true");
    m.canRandomGlitch = false;
    m.RandomlyActivateGlitch(1.0f, 0.2f, 1.5f);
    bool shown = false;
    // 60 frames are 3 s, twice the longest pause, so a glitch that was not held back would have
    // shown.
    for (int i = 0; i < 60; ++i) {
        h.Step();
        shown = shown || m.ge->enabled();
    }
    EXPECT_FALSE(shown);
    m.canRandomGlitch = true;
    // The frames on which a glitch comes on; each shows 0.2 s, shorter than any pause.
    std::vector<int> starts;
    bool was = false;
    for (int frame = 0; frame < 300; ++frame) {
        h.Step();
        // Counts only the change from off to on, not the further frames of the same glitch.
        if (m.ge->enabled() && !was)
            starts.push_back(frame);
        was = m.ge->enabled();
    }
    // 300 frames are 15 s; even at 1.55 s from start to start that leaves room for nine glitches,
    // so eight is a cautious minimum.
    ASSERT_GE(starts.size(), 8u);
    const float frameTime = 0.05f;  // the harness's step; a pause ends on the frame it falls in
    for (size_t k = 1; k < starts.size(); ++k) {
        // Measured from start to start: starts on frames 40 and 66 give 26 x 0.05 = 1.3 s. One
        // frame of slack on either side covers the rounding to whole frames.
        const float pause = static_cast<float>(starts[k] - starts[k - 1]) * frameTime;
        EXPECT_GE(pause, 1.0f - frameTime) << "pause " << k;
        EXPECT_LE(pause, 1.5f + frameTime) << "pause " << k;
    }
    EXPECT_EQ(rate->AnimCount, 0) << "random glitches leave the frame rate alone";
}

TEST_F(CameraEffects, AGlitchSoundWithoutAGlitchEffectIsReported) {
    // The camera always gets a crackle, so leaving out the glitch effect creates the mismatch.
    MakeCamera("true", false, false);
    EXPECT_TRUE(h.log.Contains(std::string("UICameraManager of UI Camera") +
                               UICameraManager::GLITCH_SOUND_WITHOUT_EFFECT));
}

struct ScaleCase {
    int width, height;
    float bloom, grain;  // factors; the vignette's blur spread and colour fringes follow the bloom
};

// CameraEffects is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class EffectScaling : public CameraEffects, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(EffectScaling, EffectsFollowThePixelCount) {
    engine::Screen::width = GetParam().width;
    engine::Screen::height = GetParam().height;
    // Fresh effects attached to no camera supply the unscaled values, so the expectations follow a
    // change of defaults.
    engine::BloomEffect bloomDefaults;
    engine::NoiseEffect noiseDefaults;
    engine::VignetteEffect vignetteDefaults;
    UICameraManager& m = MakeCamera("true");
    auto* vignette = m.GetComponent<engine::VignetteEffect>();
    EXPECT_FLOAT_EQ(vignette->blurSpread, vignetteDefaults.blurSpread * GetParam().bloom);
    EXPECT_FLOAT_EQ(vignette->chromaticAberration, vignetteDefaults.chromaticAberration * GetParam().bloom);
    EXPECT_FLOAT_EQ(vignette->intensity, vignetteDefaults.intensity);
    EXPECT_FLOAT_EQ(m.bloom->intensity, bloomDefaults.intensity * GetParam().bloom);
    EXPECT_FLOAT_EQ(m.noise->grainIntensityMax, noiseDefaults.grainIntensityMax * GetParam().grain);
    EXPECT_FLOAT_EQ(m.noise->grainSize, noiseDefaults.grainSize * GetParam().grain);
    EXPECT_FLOAT_EQ(m.noise->grainIntensityMin, noiseDefaults.grainIntensityMin);
}

// Against 1080 x 1920, four times the pixels raise the bloom only to 1.6 and the grain to 1.3. A
// quarter of the pixels takes the bloom down to 0.25 but the grain only to 0.625, halfway between
// 0.25 and 1.
INSTANTIATE_TEST_SUITE_P(Screens, EffectScaling,
                         ::testing::Values(ScaleCase{1080, 1920, 1.0f, 1.0f},
                                           ScaleCase{2160, 3840, 1.6f, 1.3f},
                                           ScaleCase{540, 960, 0.25f, 0.625f}));

// A stage's five camera slots and the settings buttons.
class EffectSetting : public CameraEffects {};

TEST_F(EffectSetting, TheButtonsStoreTheSettingAndSwitchEveryCollectedCamera) {
    UICameraManager& m = MakeCamera("true");
    GameObject* on = GameObject::Create("SFX On Button");
    on->AddComponent<engine::Button>();
    GameObject* off = GameObject::Create("SFX Off Button");
    off->AddComponent<engine::Button>();
    auto* effects = GameObject::Create("Image Effect Manager")->AddComponent<ImageEffectManager>();
    // The first frame collects the cameras into their slots; the clicks below rely on that.
    h.Step();
    EXPECT_EQ(effects->UICM[0].get(), &m);
    // The four other slots stay empty, so the button handlers must cope with null entries.
    for (int slot = 1; slot < 5; ++slot) EXPECT_FALSE(effects->UICM[static_cast<size_t>(slot)]);

    effects->OnSFXOffButtonClicked();
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::ENABLE_SFX), "false");
    EXPECT_FALSE(m.enableSFX);
    EXPECT_FALSE(m.bloom->enabled());
    // Only the button that would change the setting can be pressed, so the pair also shows the
    // current state.
    EXPECT_TRUE(on->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(off->GetComponent<engine::Button>()->interactable());

    effects->OnSFXOnButtonClicked();
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::ENABLE_SFX), "true");
    EXPECT_TRUE(m.bloom->enabled());
    EXPECT_TRUE(Blur().enabled());
    EXPECT_FALSE(on->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(off->GetComponent<engine::Button>()->interactable());
}

// The main menu switches the effects on at a very first start while its scene is being created.
TEST_F(EffectSetting, ASettingAppliedBeforeTheFirstFrameReachesTheCameras) {
    UICameraManager& m = MakeCamera(nullptr);  // nothing stored yet
    ASSERT_FALSE(m.enableSFX);
    auto* effects = GameObject::Create("Image Effect Manager")->AddComponent<ImageEffectManager>();
    // No Step comes before this call, so it must reach the camera without relying on a frame
    // having run.
    effects->ChangeSFXSettingOnUITM(true);
    EXPECT_TRUE(m.enableSFX);
    EXPECT_TRUE(m.bloom->enabled());
}

TEST_F(EffectSetting, RandomGlitchesRunOnlyOnTheFlaggedSlotsWithTheirOwnTimings) {
    UICameraManager& ui = MakeCamera("true");
    GameObject* world = GameObject::Create("World3");
    GameObject* camera = GameObject::Create("Camera");
    camera->transform()->SetParent(world->transform(), false);
    camera->AddComponent<engine::GlitchEffect>()->SetEnabled(false);
    // This object is already active, so its glitch effect is added before the manager that uses
    // it.
    auto* worldManager = camera->AddComponent<UICameraManager>();
    auto* effects = GameObject::Create("Image Effect Manager")->AddComponent<ImageEffectManager>();
    // The four arrays are indexed by camera slot. Only slot 3 is flagged: intensity 0.7, shown for
    // 0.2 s, pauses of at most 1.2 s.
    effects->doRandomGlitch = {false, false, false, true, false};
    effects->glitchIntensity = {0, 0, 0, 0.7f, 0};
    effects->glitchActiveTime = {0, 0, 0, 0.2f, 0};
    effects->glitchWaitTime = {0, 0, 0, 1.2f, 0};
    h.Step();
    EXPECT_EQ(effects->UICM[3].get(), worldManager);
    bool uiShown = false, worldShown = false;
    // 3 s is more than twice the longest pause, so the flagged camera must show at least one
    // glitch.
    for (int i = 0; i < 60; ++i) {
        h.Step();
        uiShown = uiShown || ui.ge->enabled();
        worldShown = worldShown || worldManager->ge->enabled();
    }
    EXPECT_FALSE(uiShown);
    EXPECT_TRUE(worldShown);
    EXPECT_EQ(worldManager->ge->intensity, 0.7f);
}

}  // namespace
}  // namespace game
