#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlUnavailable.h"
#include "engine/render/BloomEffect.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/GlitchEffect.h"
#include "engine/render/NoiseEffect.h"
#include "engine/render/VignetteEffect.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Shaders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/gl/GoldenScenes.h"
#include "tests/support/GoldenImage.h"

namespace engine::testing {
namespace {

// Pictures of small scenes drawn by the real window and GL backend (under Xvfb in CI: Mesa's
// software rasteriser), compared with the committed references in tests/fixtures/golden.
class GoldenImageTest : public ::testing::Test {
protected:
    // One window for every suite (see OpenPictureWindow).
    static void SetUpTestSuite() {
        if (!platform_ && whyNot_.empty())
            platform_ = engine::testing::OpenPictureWindow(270, 480, "Quadview golden", whyNot_);
    }
    void SetUp() override {
        if (!platform_)
            GTEST_SKIP() << "no display for the golden images: " << whyNot_;
        Random::InitState(11);
    }
    void TearDown() override { ClearScene(); }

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
    EXPECT_GT(DifferingFraction(on, off, GOLDEN_TOLERANCE), 0.01)
        << GetParam().name << " left the picture as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Effects, ImageEffectGoldenTest,
    ::testing::Values(
        EffectCase{"glitch",
                   [](Camera& c) { c.gameObject()->AddComponent<GlitchEffect>()->intensity = 0.8f; }},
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

// A filtering camera keeps its unfiltered picture for the frames where only its effects move: one
// whose scene moved draws it again.
TEST_F(GoldenImageTest, AFilteredCameraShowsWhereItsSceneIsNow) {
    BuildEffectStage().gameObject()->AddComponent<BloomEffect>()->intensity = 1.5f;
    Transform* sun = GameObject::Find("Sun")->transform();
    const Vector3 at = sun->position();
    sun->SetPosition(at + Vector3{0.8f, 0, 0});
    Draw();
    sun->SetPosition(at);
    ExpectGolden("effect_bloom");
}

TEST_F(GoldenImageTest, EffectStageWithoutEffects) {
    BuildEffectStage();
    ExpectGolden("effect_none");
}

// The window resized (as by the player): Screen follows its drawable, and the next frame is drawn.
TEST_F(GoldenImageTest, ScreenFollowsTheResizedWindow) {
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    auto resizeAndWait = [&](int w, int h) {
        SDL_SetWindowSize(window, w, h);
        for (int i = 0; i < 100 && Screen::width != w; ++i) {
            platform_->PollEvents();
            SDL_Delay(10);
        }
    };
    BuildEffectStage();
    platform_->renderer().Prepare(true);
    resizeAndWait(300, 400);
    EXPECT_EQ(Screen::width, 300);
    EXPECT_EQ(Screen::height, 400);
    EXPECT_TRUE(platform_->renderer().Prepare(false)) << "a resized window is drawn again";
    resizeAndWait(270, 480);
    EXPECT_EQ(Screen::height, 480);
}

// A frame where one camera's picture changed redraws only what changed in it, through a swap,
// and shows what a whole redraw shows.
TEST_F(GoldenImageTest, PartialRedrawMatchesAWholeRedraw) {
    BuildFourCameraSplit();
    Canvas::UpdateAll();
    platform_->Render();  // the whole frame, on screen
    GameObject::Find("W1 ring")->transform()->SetPosition({0.2f, 0.3f, 0});
    Canvas::UpdateAll();
    platform_->Render();
    gl::GlRenderer& r = platform_->renderer();
    const PixelRect quarter{0, 240, 135, 240};
    EXPECT_EQ(r.dirty().Intersect(quarter), r.dirty()) << "inside camera 1's quarter";
    EXPECT_NE(r.dirty(), quarter) << "only where the ring was and is";
    Picture partial;
    partial.width = Screen::width;
    partial.height = Screen::height;
    partial.rgba = r.ReadPixels(partial.width, partial.height);
    EXPECT_EQ(DifferingFraction(partial, Draw(), 0), 0.0);
}

// A text changed in a canvas, over everything or through its camera, redraws the pixels of what
// changed, not the whole screen, and shows what a whole redraw shows.
TEST_F(GoldenImageTest, CanvasChangeRedrawsOnlyWhatChanged) {
    for (bool throughCamera : {false, true}) {
        for (const UiTextChange& change : UiTextChanges()) {
            SCOPED_TRACE(std::string(change.what) + (throughCamera ? ", through a camera" : ", overlay"));
            BuildUiText();
            if (throughCamera)
                ShowUiTextThroughCamera();
            Canvas::UpdateAll();
            platform_->Render();
            change.apply();
            Canvas::UpdateAll();
            platform_->Render();
            PixelRect dirty = platform_->renderer().dirty();
            EXPECT_FALSE(dirty.empty());
            EXPECT_LT(dirty.width * dirty.height, Screen::width * Screen::height / 20) << "that text only";
            Picture partial;
            partial.width = Screen::width;
            partial.height = Screen::height;
            partial.rgba = platform_->renderer().ReadPixels(partial.width, partial.height);
            EXPECT_EQ(DifferingFraction(partial, Draw(), 0), 0.0);
            ClearScene();
        }
    }
}

// Phones and WebGL 2 take the same shaders with the version line changed (Mesa's desktop context
// accepts GLSL ES 3.00, so this runs here).
TEST_F(GoldenImageTest, ShadersAlsoBuildAsGlslEs300) {
    namespace s = gl::shaders;
    struct Pair {
        const char* name;
        const char* vertex;
        const char* fragment;
    };
    for (const Pair& p :
         {Pair{"geometry", s::GEOMETRY_VS, s::GEOMETRY_FS}, Pair{"fog", s::FOG_VS, s::FOG_FS},
          Pair{"copy", s::FULLSCREEN_VS, s::COPY_FS}, Pair{"four-tap", s::FULLSCREEN_VS, s::FOUR_TAP_FS},
          Pair{"bright", s::FULLSCREEN_VS, s::BRIGHT_FS}, Pair{"add", s::FULLSCREEN_VS, s::ADD_FS},
          Pair{"glitch", s::FULLSCREEN_VS, s::GLITCH_FS}, Pair{"noise", s::FULLSCREEN_VS, s::NOISE_FS},
          Pair{"vignette", s::FULLSCREEN_VS, s::VIGNETTE_FS}}) {
        EXPECT_NO_THROW(gl::GlProgram(p.name, "#version 300 es\n", p.vertex, p.fragment)) << p.name;
    }
}

}  // namespace
}  // namespace engine::testing
