/*
 * Checks how the components that adapt text, rectangles and blur to the screen behave on four
 * screen sizes. Each Layout test loads a small scene, overwrites the global screen size, builds
 * objects in code, steps the engine and compares the results with its row of the Screen table. The
 * size has to be in place before the first step, because the components adapt when they start. A
 * separate test covers the blur component without a blur pass.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/presentation/RelativePositionedRect.h"
#include "game/presentation/RelativeSizedRect.h"
#include "game/presentation/RelativeSizedText.h"
#include "game/presentation/ResolutionRelativeBlur.h"
#include "game/presentation/WideScreenRescaler.h"
#include "game/registry/ComponentRegistry.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using TransformKind = engine::GameObject::TransformKind;
using engine::Vector2;
using engine::testing::EngineHarness;
using engine::testing::SourceDir;

struct Screen {
    const char* label;
    int width, height;
    // In the rows below this follows width over 1080: 30 * 1440 / 1080 = 40 and 30 * 720 / 1080 =
    // 20, while the taller phone keeps 30.
    int font;           // a 30-point text, multiplier 1
    // Grows only where the screen is wider in shape than 1080 by 1920: 0.75 / 0.5625 = 4/3 gives
    // 1440, while the tall phone's 0.8 leaves 1080.
    float wideWidth;    // a 1080-wide rectangle under WideScreenRescaler
    float blurRatio;    // ResolutionRelativeBlur's resolutionRatio
    // A whole number: 3 * 2/3 gives 2 passes, and 3 * 7/6 = 3.5 still gives 3.
    int blurPasses;     // of 3 authored iterations
    // x is multiplied by the relative shape and y divided by it. On 1080 by 2400 that is 0.8, so
    // (100, 100) becomes (80, 125).
    Vector2 position;   // (100, 100) moved by the width over height ratio
    // Each axis uses its own ratio, raised to at least 1: the small screen's 2/3 leaves 100, and
    // 2400 / 1920 = 1.25 gives 125.
    Vector2 clampedUp;  // the same with HIGHER_THAN_ONE and plain ratios
    Vector2 scale;      // RelativeSizedRect SCALE, multiplier 1, from (1, 1)
};

class Layout : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        RegisterGameTypes();
        h.LoadScene("Engine Check");
        engine::Screen::width = GetParam().width;
        engine::Screen::height = GetParam().height;
    }
    // The screen size is static and outlives the harness, so it is put back to keep this row's
    // size out of later tests.
    void TearDown() override {
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
    }
    // The cast is unchecked and holds only for objects made with the RECT kind, as UiObject makes
    // them.
    static RectTransform& Rect(GameObject* go) { return *static_cast<RectTransform*>(go->transform()); }
    static GameObject* UiObject(const char* name) { return GameObject::Create(name, TransformKind::RECT); }

    EngineHarness h{SourceDir() / "content", 0.05};
};

TEST_P(Layout, EveryComponentAdaptsOnceWhenTheSceneStartsAndMultiplierZeroKeepsTheAuthoredValue) {
    const Screen& s = GetParam();
    GameObject* text = UiObject("Title");
    text->AddComponent<engine::Text>()->SetFontSize(30);
    text->AddComponent<RelativeSizedText>();
    GameObject* keptText = UiObject("Kept Title");
    keptText->AddComponent<engine::Text>()->SetFontSize(30);
    // Set after the component is added but before the first step, so it is in place when Start
    // reads it.
    keptText->AddComponent<RelativeSizedText>()->multiplier = 0.0f;

    GameObject* wide = UiObject("Backdrop");
    Rect(wide).SetSizeDelta({1080, 1920});
    wide->AddComponent<WideScreenRescaler>();

    GameObject* moved = UiObject("Moved");
    Rect(moved).SetAnchoredPosition({100, 100});
    moved->AddComponent<RelativePositionedRect>();
    GameObject* clamped = UiObject("Clamped");
    Rect(clamped).SetAnchoredPosition({100, 100});
    auto* clamp = clamped->AddComponent<RelativePositionedRect>();
    clamp->useRatioXoverY = false;
    clamp->minmax = MinMaxSetting::HIGHER_THAN_ONE;
    GameObject* kept = UiObject("Kept");
    Rect(kept).SetAnchoredPosition({100, 100});
    kept->AddComponent<RelativePositionedRect>()->multiplier = 0.0f;

    GameObject* scaled = UiObject("Scaled");
    scaled->AddComponent<RelativeSizedRect>()->multiplier = 1.0f;
    GameObject* sized = UiObject("Sized");
    Rect(sized).SetSizeDelta({200, 100});
    auto* delta = sized->AddComponent<RelativeSizedRect>();
    delta->multiplier = 1.0f;
    delta->mode = ResizeMode::DELTA;
    // Only the height follows the screen: on the tall phone (200, 100) becomes (200, 125).
    delta->direction = Direction::HEIGHT;

    GameObject* camera = GameObject::Create("Blur Camera");
    camera->AddComponent<engine::Camera>();
    auto* pass = camera->AddComponent<engine::BlurEffect>();
    auto* blur = camera->AddComponent<ResolutionRelativeBlur>();
    blur->blurShader = pass;

    // The second step would expose a component that adapts every frame: on the wide screen the
    // font would go from 30 to 40 and then past 53.
    h.Step(2);  // Start runs once; a second frame changes nothing more
    EXPECT_EQ(text->GetComponent<engine::Text>()->fontSize(), s.font) << s.label;
    EXPECT_EQ(keptText->GetComponent<engine::Text>()->fontSize(), 30);
    EXPECT_FLOAT_EQ(Rect(wide).sizeDelta().x, s.wideWidth);
    EXPECT_FLOAT_EQ(Rect(wide).sizeDelta().y, 1920.0f);
    EXPECT_NEAR(Rect(moved).anchoredPosition().x, s.position.x, 1e-3f);
    EXPECT_NEAR(Rect(moved).anchoredPosition().y, s.position.y, 1e-3f);
    EXPECT_NEAR(Rect(clamped).anchoredPosition().x, s.clampedUp.x, 1e-3f);
    EXPECT_NEAR(Rect(clamped).anchoredPosition().y, s.clampedUp.y, 1e-3f);
    EXPECT_EQ(Rect(kept).anchoredPosition(), (Vector2{100, 100}));
    EXPECT_FLOAT_EQ(scaled->transform()->localScale().x, s.scale.x);
    EXPECT_FLOAT_EQ(scaled->transform()->localScale().y, s.scale.y);
    EXPECT_FLOAT_EQ(scaled->transform()->localScale().z, 1.0f);
    EXPECT_FLOAT_EQ(Rect(sized).sizeDelta().x, 200.0f);
    EXPECT_FLOAT_EQ(Rect(sized).sizeDelta().y, 100.0f * s.scale.y);
    EXPECT_FLOAT_EQ(blur->resolutionRatio, s.blurRatio);
    EXPECT_EQ(pass->iterations, s.blurPasses);
    EXPECT_EQ(pass->downsample, 4);
    // The tap spacing scales with the ratio while the half-unit base does not: on the wide screen
    // the last tap is 0.6 * 2 * 7/6 + 0.5 = 1.9.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(pass->TapOffset(i), 0.6f * static_cast<float>(i) * s.blurRatio + 0.5f, 1e-5f);
}

// The rows vary one thing at a time: Wide changes only the width, TallPhone only the height, and
// Small keeps the shape at two thirds of the size. The labels become test names, so they must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Screens, Layout,
    ::testing::Values(
        Screen{"Reference", 1080, 1920, 30, 1080, 1.0f, 3, {100, 100}, {100, 100}, {1, 1}},
        Screen{"Wide",
               1440,
               1920,
               40,
               1440,
               7.0f / 6.0f,
               3,
               {133.3333f, 75},
               {133.3333f, 100},
               {4.0f / 3.0f, 1}},
        Screen{
            "Small", 720, 1280, 20, 1080, 2.0f / 3.0f, 2, {100, 100}, {100, 100}, {2.0f / 3.0f, 2.0f / 3.0f}},
        Screen{"TallPhone", 1080, 2400, 30, 1080, 1.0f, 3, {80, 125}, {100, 125}, {1, 1.25f}}),
    [](const auto& row) { return std::string(row.param.label); });

// blurShader is left unset on purpose; one step is enough for the component to start and disable
// itself.
TEST(LayoutBlur, WithoutABlurPassItSwitchesItselfOff) {
    EngineHarness h{SourceDir() / "content", 0.05};
    RegisterGameTypes();
    h.LoadScene("Engine Check");
    auto* blur = GameObject::Create("Blur Camera")->AddComponent<ResolutionRelativeBlur>();
    h.Step();
    EXPECT_FALSE(blur->enabled());
}

}  // namespace
}  // namespace game
