#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/Shaders.h"
#include "engine/gl/TextureCache.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlUnavailable.h"
#include "engine/render/BloomEffect.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/GlitchEffect.h"
#include "engine/render/NoiseEffect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VignetteEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/engine/gl/GoldenScenes.h"
#include "tests/support/GoldenImage.h"

namespace engine::testing {
namespace {

// Pictures of small scenes drawn by the real window and GL backend (under Xvfb in CI: Mesa's
// software rasteriser), compared with the committed references in tests/fixtures/golden.
// The pixels of `r` (from the lower left) of a picture.
Picture Crop(const Picture& p, PixelRect r) {
    Picture out{r.width, r.height, {}};
    for (int y = r.y; y < r.y + r.height; ++y) {
        const auto row = p.rgba.begin() + (static_cast<ptrdiff_t>(y) * p.width + r.x) * 4;
        out.rgba.insert(out.rgba.end(), row, row + static_cast<ptrdiff_t>(r.width) * 4);
    }
    return out;
}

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
    // What the last frame left in the target, without drawing again (read it before Draw).
    Picture Shown() {
        Picture p;
        p.width = Screen::width;
        p.height = Screen::height;
        p.rgba = platform_->renderer().ReadPixels(p.width, p.height);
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
    EXPECT_LE(platform_->renderer().stats().drawCalls, 4);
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
    EXPECT_EQ(r.dirty().bounds().Intersect(quarter), r.dirty().bounds()) << "inside camera 1's quarter";
    EXPECT_NE(r.dirty().bounds(), quarter) << "only where the ring was and is";
    Picture partial = Shown();
    EXPECT_EQ(DifferingFraction(partial, Draw(), 0), 0.0);
}

// Mist as the midnight scenes have it: soft particles drifting along the view, under a sprite,
// born and dying a few a frame. Each frame redraws only where one came or went, in a few small
// rectangles far apart, and the picture is the one a whole redraw makes.
TEST_F(GoldenImageTest, ParticlesBornAndGoneRedrawOnlyTheirPlaces) {
    MakeOrthoCamera("Camera", 2.4f);
    GameObject* mist = GameObject::Create("Mist");
    auto* ps = mist->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 1.0f;
    ps->main.startSpeed = 0.5f;
    ps->main.startSize = 0.3f;
    ps->main.startColor = {0.6f, 0.6f, 0.8f, 0.3f};
    ps->main.maxParticles = 24;
    ps->emission.rateOverTime = 30.0f;
    ps->shape.shapeType = ParticleSystem::ShapeType::BOX;
    ps->shape.scale = {2.6f, 4.6f, 2.0f};
    ps->Play();
    for (int i = 0; i < 20; ++i) ps->Simulate(0.05f);
    GameObject* ring = GameObject::Create("Ring");
    auto* sprite = ring->AddComponent<SpriteRenderer>();
    sprite->SetSprite(RingSprite());
    sprite->SetSortingOrder(1);
    platform_->Render();
    const long long screen = static_cast<long long>(Screen::width) * Screen::height;
    for (int frame = 0; frame < 12; ++frame) {
        ps->Simulate(0.04f);
        platform_->Render();
        long long redrawn = 0;
        for (const PixelRect& d : platform_->renderer().dirty().rects()) redrawn += d.width * d.height;
        EXPECT_LT(redrawn, screen / 4) << "frame " << frame;
        Picture partial = Shown();
        ASSERT_EQ(DifferingFraction(partial, Draw(), 0), 0.0) << "frame " << frame;
    }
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
            PixelRect dirty = platform_->renderer().dirty().bounds();
            EXPECT_FALSE(dirty.empty());
            EXPECT_LT(dirty.width * dirty.height, Screen::width * Screen::height / 20) << "that text only";
            Picture partial = Shown();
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

// With anti-aliasing only the perspective camera is multisampled, in a target of its own (with a
// depth buffer for its meshes): its edges are smoothed, the flat cameras' pixels are as without.
TEST_F(GoldenImageTest, OnlyThePerspectiveCameraIsMultisampled) {
    auto draw = [&](int samples) {
        Application::antiAliasing = samples;
        ClearScene();
        Random::InitState(11);  // the same particles
        BuildFourCameraSplit();
        Picture p = Draw();
        EXPECT_EQ(platform_->renderer().stats().multisampledPasses, samples > 1 ? 1 : 0) << samples;
        return p;
    };
    const Picture four = draw(4);
    const Picture plain = draw(0);
    draw(2);  // targets for another count
    const Picture again = draw(4);
    Application::antiAliasing = 0;
    EXPECT_EQ(DifferingFraction(again, four, 0), 0.0);
    const PixelRect perspective{135, 240, 135, 240};  // the cubes, top right
    for (const PixelRect& quarter :
         {PixelRect{0, 240, 135, 240}, PixelRect{0, 0, 135, 240}, PixelRect{135, 0, 135, 240}, perspective}) {
        const double differs = DifferingFraction(Crop(four, quarter), Crop(plain, quarter), GOLDEN_TOLERANCE);
        if (quarter == perspective) {
            EXPECT_GT(differs, 0.0) << "the cubes' edges are smoothed";
            EXPECT_LT(differs, 0.05) << "and only their edges: the near cube hides the far one";
        } else {
            EXPECT_EQ(differs, 0.0) << "a flat camera at " << quarter.x << ", " << quarter.y;
        }
    }
    ClearScene();
    Application::antiAliasing = 2;
    BuildUiText();
    Draw();
    Application::antiAliasing = 0;
    EXPECT_EQ(platform_->renderer().stats().multisampledPasses, 0) << "a canvas over a flat camera";
}

// The still effects of a camera (bloom) are kept while its picture stays: a glitch run over it,
// from its first picture to the one after it, filters the kept bloom. Then the picture is as it was.
TEST_F(GoldenImageTest, AGlitchRunFiltersTheKeptBloom) {
    Camera& cam = BuildEffectStage();
    cam.gameObject()->AddComponent<BloomEffect>()->intensity = 1.5f;
    auto* glitch = cam.gameObject()->AddComponent<GlitchEffect>();
    glitch->intensity = 0.8f;
    glitch->SetEnabled(false);
    platform_->Render();
    const Picture before = Shown();
    int pictures = 0, stills = 0;
    auto render = [&] {
        platform_->Render();
        pictures += platform_->renderer().stats().picturesDrawn;
        stills += platform_->renderer().stats().stillEffectsRun;
    };
    glitch->SetEnabled(true);
    render();
    const Picture glitched = Shown();
    for (int step = 0; step < 3; ++step) {
        Time::realtimeSinceStartup += 1.0 / GlitchEffect::STEPS_PER_SECOND;
        render();
    }
    glitch->SetEnabled(false);
    render();
    EXPECT_EQ(pictures, 0) << "the camera was not drawn again";
    EXPECT_EQ(stills, 0) << "nor its bloom made again";
    EXPECT_GT(DifferingFraction(glitched, before, GOLDEN_TOLERANCE), 0.01) << "the glitch showed";
    EXPECT_EQ(DifferingFraction(Shown(), before, 0), 0.0) << "and it is gone";
}

// Moving effects (glitch, grain) filter the result of the still ones (bloom, blur, vignette),
// whatever their order on the camera: the still result is what a camera keeps.
TEST_F(GoldenImageTest, MovingEffectsRunAfterTheStillOnes) {
    std::vector<Picture> pictures;
    for (bool glitchFirst : {true, false}) {
        GameObject* cam = BuildEffectStage().gameObject();
        if (glitchFirst)
            cam->AddComponent<GlitchEffect>()->intensity = 0.8f;
        cam->AddComponent<BloomEffect>()->intensity = 1.5f;
        if (!glitchFirst)
            cam->AddComponent<GlitchEffect>()->intensity = 0.8f;
        pictures.push_back(Draw());
        ClearScene();
    }
    EXPECT_EQ(DifferingFraction(pictures[0], pictures[1], 0), 0.0);
}

// Texts changing in an overlay over a camera with a bloom redraw their own pixels from the kept
// bloom, which is not made again, and show what a whole redraw shows.
TEST_F(GoldenImageTest, AnOverlayChangingOverABloomCopiesTheKeptBloom) {
    for (const UiTextChange& change : UiTextChanges()) {
        SCOPED_TRACE(change.what);
        BuildUiText();
        GameObject::Find("Camera")->AddComponent<BloomEffect>()->intensity = 1.5f;
        Canvas::UpdateAll();
        platform_->Render();
        change.apply();
        Canvas::UpdateAll();
        platform_->Render();
        const gl::FrameStats& stats = platform_->renderer().stats();
        PixelRect dirty = platform_->renderer().dirty().bounds();
        EXPECT_LT(dirty.width * dirty.height, Screen::width * Screen::height / 20) << "that text only";
        EXPECT_EQ(stats.picturesDrawn + stats.stillEffectsRun, 0);
        Picture partial = Shown();
        EXPECT_EQ(DifferingFraction(partial, Draw(), 0), 0.0);
        ClearScene();
    }
}

// A blur over the cameras below it is kept while nothing below changes; a change below, however
// small, blurs the new picture, as a whole redraw does.
TEST_F(GoldenImageTest, ABlurOverTheCamerasBelowFollowsWhatTheyShow) {
    BuildEffectStage();
    AddBlurCamera();
    platform_->Render();
    Transform* bar = GameObject::Find("Bar")->transform();
    bar->SetPosition(bar->position() + Vector3{0.3f, 0, 0});
    platform_->Render();
    EXPECT_EQ(platform_->renderer().stats().stillEffectsRun, 1);
    Picture partial = Shown();
    EXPECT_EQ(DifferingFraction(partial, Draw(), 0), 0.0);
}

// Trilinear textures carry a mipmap chain made on the CPU; it must hold what the driver's
// glGenerateMipmap would, level by level, for sides that halve evenly and sides that do not. The
// driver weighs its taps in 8-bit steps, so a level may differ by a little more than rounding.
TEST_F(GoldenImageTest, TrilinearMipmapsMatchTheDriversOwn) {
    const int width = 37, height = 22;
    std::vector<uint8_t> noise(static_cast<size_t>(width * height * 4));
    uint32_t state = 7;
    for (uint8_t& v : noise) {
        state = state * 1664525u + 1013904223u;
        v = static_cast<uint8_t>(state >> 24);
    }
    unsigned ours = gl::UploadTexture(width, height, noise.data(), FilterMode::TRILINEAR);
    unsigned drivers = 0;
    gl::GenTextures(1, &drivers);
    gl::BindTexture(GL_TEXTURE_2D, drivers);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, noise.data());
    gl::GenerateMipmap(GL_TEXTURE_2D);
    unsigned fbo = 0;
    gl::GenFramebuffers(1, &fbo);
    gl::BindFramebuffer(GL_FRAMEBUFFER, fbo);
    auto read = [&](unsigned texture, int level, int w, int h) {
        gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
        gl::ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return px;
    };
    int levels = 0;
    for (int level = 1, w = width, h = height; w > 1 || h > 1; ++level) {
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        std::vector<uint8_t> a = read(ours, level, w, h), b = read(drivers, level, w, h);
        int worst = 0;
        for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int{a[i]} - int{b[i]}));
        EXPECT_LE(worst, 2) << "level " << level << " (" << w << " x " << h << ")";
        ++levels;
    }
    EXPECT_EQ(levels, 5);  // 18 x 11, 9 x 5, 4 x 2, 2 x 1, 1 x 1
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::DeleteFramebuffers(1, &fbo);
    gl::DeleteTextures(1, &ours);
    gl::DeleteTextures(1, &drivers);
}

}  // namespace
}  // namespace engine::testing
