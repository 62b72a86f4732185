#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlUnavailable.h"
#include "engine/render/BloomEffect.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/GlitchEffect.h"
#include "engine/render/NoiseEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VignetteEffect.h"
#include "engine/render/gl/GlRenderer.h"
#include "tests/engine/platform/GoldenImage.h"
#include "tests/engine/platform/GoldenScenes.h"

namespace engine::testing {
namespace {

// Pictures of small scenes drawn by the real window and GL backend (under Xvfb in CI: Mesa's
// software rasteriser), compared with the committed references in tests/fixtures/golden.
class GoldenImageTest : public ::testing::Test {
protected:
    // One window for every suite, never closed: closing it unloads Mesa's driver, and the leak
    // checker then reports the driver's own allocations from a module it can no longer name.
    static void SetUpTestSuite() {
        if (platform_ || !whyNot_.empty()) return;
        try {
            SdlPlatformDesc desc;
            desc.window = {270, 480, "Quadview golden", true};
            desc.audio = false;
            platform_ = new SdlPlatform(desc);
        } catch (const SdlUnavailable& e) {
            whyNot_ = e.what();
        }
    }
    void SetUp() override {
        if (!platform_) GTEST_SKIP() << "no display for the golden images: " << whyNot_;
        Random::InitState(11);
    }
    void TearDown() override {
        World::Get().Reset();
        Time::Reset();
        Layers::Reset();
        RenderSettings::Reset();
    }

    Picture Draw() {
        Picture p;
        p.rgba = platform_->Capture(p.width, p.height);
        return p;
    }
    void ExpectGolden(const std::string& name) {
        std::string why = MatchGolden(name, Draw());
        EXPECT_TRUE(why.empty()) << why;
    }

    static inline SdlPlatform* platform_ = nullptr;
    static inline std::string whyNot_;
};

TEST_F(GoldenImageTest, SpriteGridWithTintsSortingAndFlips) {
    BuildSpriteGrid();
    ExpectGolden("sprite_grid");
    // Every sprite shares the ring or square texture: the grid is a handful of draws, not one per sprite.
    EXPECT_LE(platform_->renderer().drawCalls(), 4);
}

TEST_F(GoldenImageTest, FourCamerasSplitTheScreenByLayer) {
    BuildFourCameraSplit();
    ExpectGolden("four_camera_split");
}

TEST_F(GoldenImageTest, UiTextInEnglishAndKoreanWithButtonsAndSlider) {
    BuildUiText();
    ExpectGolden("ui_text");
}

struct EffectCase {
    const char* name;
    void (*add)(Camera&);
};

class ImageEffectGoldenTest : public GoldenImageTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(ImageEffectGoldenTest, MatchesReferenceAndChangesThePicture) {
    Camera& cam = BuildEffectStage();
    Picture off = Draw();
    GetParam().add(cam);
    Picture on = Draw();
    ExpectGolden(std::string("effect_") + GetParam().name);
    EXPECT_GT(DifferingFraction(on, off, GOLDEN_TOLERANCE), 0.01) << GetParam().name << " left the picture as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Effects, ImageEffectGoldenTest,
    ::testing::Values(EffectCase{"glitch", [](Camera& c) { c.gameObject()->AddComponent<GlitchEffect>()->intensity = 0.8f; }},
                      EffectCase{"bloom", [](Camera& c) { c.gameObject()->AddComponent<BloomEffect>()->intensity = 1.5f; }},
                      EffectCase{"blur", [](Camera& c) { c.gameObject()->AddComponent<BlurEffect>(); }},
                      EffectCase{"noise", [](Camera& c) { c.gameObject()->AddComponent<NoiseEffect>(); }},
                      EffectCase{"vignette",
                                 [](Camera& c) {
                                     auto* v = c.gameObject()->AddComponent<VignetteEffect>();
                                     v->intensity = 0.8f;
                                     v->chromaticAberration = 6.0f;
                                 }}),
    [](const ::testing::TestParamInfo<EffectCase>& c) { return std::string(c.param.name); });

TEST_F(GoldenImageTest, EffectStageWithoutEffects) {
    BuildEffectStage();
    ExpectGolden("effect_none");
}

// The renderer skips frames whose picture is the same as the last one drawn.
TEST_F(GoldenImageTest, PreparesOnlyFramesWhosePictureChanged) {
    Camera& cam = BuildEffectStage();
    gl::GlRenderer& r = platform_->renderer();
    r.Prepare(true);
    EXPECT_FALSE(r.Prepare(false)) << "nothing changed";
    Transform* sun = cam.gameObject()->transform();
    sun->SetPosition(sun->position());
    EXPECT_FALSE(r.Prepare(false)) << "a transform set to where it was";
    sun->SetPosition(sun->position() + Vector3{0.1f, 0, 0});
    EXPECT_TRUE(r.Prepare(false)) << "the camera moved";
    auto* bloom = cam.gameObject()->AddComponent<BloomEffect>();
    EXPECT_TRUE(r.Prepare(false)) << "an effect came on";
    EXPECT_FALSE(r.Prepare(false));
    bloom->intensity = 0.2f;  // a plain field: nobody is told
    EXPECT_TRUE(r.Prepare(false)) << "an effect's setting changed";
    cam.gameObject()->AddComponent<NoiseEffect>();
    r.Prepare(false);
    EXPECT_TRUE(r.Prepare(false)) << "grain moves every frame";
}

}  // namespace
}  // namespace engine::testing
