/*
 * Draws Stage105 in a 270 by 480 window and compares the captured pixels with stored references,
 * under a half-faded loading cover and under four camera effects in turn. One platform window
 * serves the whole run, while each test gets its own engine, preference file and freshly loaded
 * stage. A test captures the stage before and after its change, so a match with the reference is
 * backed by proof that the change reached the screen. Without a window the tests are skipped, not
 * failed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlUnavailable.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/presentation/ResolutionRelativeBlur.h"
#include "game/presentation/UICameraManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/registry/ComponentRegistry.h"
#include "game/ui/SceneLoadingCanvas.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using engine::GameObject;
using engine::testing::MatchGolden;
using engine::testing::Picture;

// Stage105 drawn by the real window under the loading cover and under each camera effect, at a
// fixed game time, against the references in tests/fixtures/golden.
class StageGolden : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // This runs once for StageGolden and again for the derived StageEffectGolden. The static
        // pointer stops the second run from opening another window, and a stored reason stops it
        // from retrying a failed one.
        if (!platform_ && whyNot_.empty())
            platform_ = engine::testing::OpenPictureWindow(270, 480, "Quadview presentation golden", whyNot_);
    }
    void SetUp() override {
        // The skip leaves SetUp before an engine exists. TearDown still runs, where resetting the
        // empty pointer does nothing.
        if (!platform_)
            GTEST_SKIP() << "no display for the golden images: " << whyNot_;
        RegisterGameTypes();
        engine_ = std::make_unique<engine::Engine>(engine::EngineDesc{
            platform_, engine::testing::SourceDir() / "content", dir_.path() / "prefs.db"});
        // Seeding before the load makes random draws during the load and the first frame repeat
        // from run to run.
        engine::Random::InitState(5);
        SaveAndLoad::SaveSerialized(SaveAndLoad::ENABLE_SFX, std::string("true"));
        engine::SceneManager::LoadScene("Stage105");
        engine_->Frame();
    }
    void TearDown() override { engine_.reset(); }

    // Both pictures of a test are taken at the same clock value, so an animated filter cannot
    // differ between them merely because time passed.
    Picture Draw() {
        engine::Time::realtimeSinceStartup = 2.0;  // the animated filters draw from this clock
        Picture p;
        p.rgba = platform_->Capture(p.width, p.height);
        return p;
    }
    void ExpectGolden(const std::string& name, const Picture& picture) {
        // An empty string means a match; otherwise the text says why not and becomes the failure
        // message.
        std::string why = MatchGolden(name, picture);
        EXPECT_TRUE(why.empty()) << why;
    }

    static inline engine::SdlPlatform* platform_ = nullptr;
    static inline std::string whyNot_;
    engine::testing::TempDir dir_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(StageGolden, TheLoadingCoverHalfFadedInWithAYellowBarAtSixTenths) {
    Picture stage = Draw();
    SceneLoadingCanvas& cover = *SceneLoadingCanvas::Instance();
    engine_->Frame();  // the cover starts
    // The fields are set by hand after the cover's first frame, and no frame runs before the
    // capture, so nothing moves the alpha off 0.5 or the bar off 0.6.
    cover.state = SceneLoadingCanvasState::IDLE;
    cover.alpha = 0.5f;
    cover.SetColor("Stage303");
    cover.UpdateAlpha();
    cover.progressBarRect->SetLocalScale({0.6f, 1.0f, 1.0f});
    Picture covered = Draw();
    ExpectGolden("stage_loading_cover", covered);
    EXPECT_GT(engine::testing::DifferingFraction(covered, stage, engine::testing::GOLDEN_TOLERANCE), 0.3);
}

struct EffectCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    void (*show)(UICameraManager&);
};

// WithParamInterface adds only GetParam; the test base itself comes from StageGolden, which must
// not be inherited twice.
class StageEffectGolden : public StageGolden, public ::testing::WithParamInterface<EffectCase> {
protected:
    // The stage's UI camera with the effects a story stage carries, switched off, and a blur camera.
    UICameraManager& AddEffects() {
        GameObject* blurCamera = GameObject::Create("Blur Camera");
        // The object stays inactive while it is assembled, so its components wake with the blur
        // pass already assigned.
        blurCamera->SetActive(false);
        auto* cam = blurCamera->AddComponent<engine::Camera>();
        cam->SetCullingMask(0);
        cam->SetDepth(20);
        cam->SetClearFlags(engine::CameraClearFlags::DEPTH);
        auto* pass = blurCamera->AddComponent<engine::BlurEffect>();
        pass->SetEnabled(false);
        blurCamera->AddComponent<ResolutionRelativeBlur>()->blurShader = pass;
        blurCamera->SetActive(true);

        GameObject* ui = GameObject::Find("UI Camera");
        // Switched off for the same reason: when UICameraManager wakes, the three effects are
        // already beside it and the blur camera exists.
        ui->SetActive(false);
        ui->AddComponent<engine::GlitchEffect>()->SetEnabled(false);
        ui->AddComponent<engine::BloomEffect>()->SetEnabled(false);
        ui->AddComponent<engine::NoiseEffect>()->SetEnabled(false);
        auto* manager = ui->AddComponent<UICameraManager>();
        ui->SetActive(true);
        engine_->Frame();
        return *manager;
    }
};

TEST_P(StageEffectGolden, EachEffectOnTheStageMatchesItsReference) {
    UICameraManager& m = AddEffects();
    // Taken after AddEffects, so the extra camera and the disabled effects are in both pictures
    // and only show() separates them.
    Picture plain = Draw();
    GetParam().show(m);
    Picture shown = Draw();
    ExpectGolden(std::string("stage_") + GetParam().name, shown);
    EXPECT_GT(engine::testing::DifferingFraction(shown, plain, engine::testing::GOLDEN_TOLERANCE), 0.01)
        << GetParam().name << " left the stage as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Effects, StageEffectGolden,
    ::testing::Values(EffectCase{"glitch", [](UICameraManager& m) { m.ActivateGlitch(2.0f, 1.0f, false); }},
                      EffectCase{"bloom",
                                 [](UICameraManager& m) {
                                     // Intensity and threshold are fixed here, before bloom is
                                     // enabled, so the reference does not rest on the component's
                                     // defaults.
                                     m.bloom->intensity = 3.0f;
                                     m.bloom->threshold = 0.2f;
                                     m.EnableBloom();
                                 }},
                      EffectCase{"noise", [](UICameraManager& m) { m.EnableNoiseAndScratches(); }},
                      EffectCase{"blur", [](UICameraManager& m) { m.EnableBlur(); }}),
    [](const ::testing::TestParamInfo<EffectCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace game
