/*
 * Checks how a stage screen is divided into a centred square of four camera views, and how the yaw
 * of world 1's camera fades the grid lines. Build puts a small scene together in code and adds the
 * Viewport last; the tests then read its fractions and camera rects, or ask GetQuadrant which
 * world a pixel belongs to. The screen size is global state, so it is set before the scene is made
 * and put back after each test. World1CameraTest adds tagged sprites to the same scene and steps
 * frames to see their alpha change.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/input/Viewport.h"
#include "game/input/World1Camera.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Screen;
using engine::Vector2;
using engine::testing::EngineHarness;
using engine::testing::FixturesDir;

// The parts of a stage scene the viewports read: "Main Canvas" scaled from 1080 x 1920 with a
// "Viewport Panel" 1000 wide, and the four worlds with their cameras.
class ViewportTest : public ::testing::Test {
protected:
    // Screen::width and Screen::height are static and outlive the fixture, so the base size is
    // restored for whatever test runs next in the same process.
    void TearDown() override {
        Screen::width = 1080;
        Screen::height = 1920;
    }
    // The tests read the Viewport's fields straight after Build, with no frame stepped in between.
    // The canvas, the panel and the four cameras must therefore exist under these names before the
    // component is added, which is why it comes last.
    Viewport& Build(int screenW, int screenH) {
        Screen::width = screenW;
        Screen::height = screenH;
        h.LoadScene("Empty");
        GameObject* canvas = GameObject::Create("Main Canvas", GameObject::TransformKind::RECT);
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::Canvas>();
        GameObject* panel = GameObject::Create("Viewport Panel", GameObject::TransformKind::RECT);
        panel->transform()->SetParent(canvas->transform(), false);
        panel->rectTransform()->SetSizeDelta({1000.0f, 1000.0f});
        for (int n = 1; n <= 4; ++n) {
            GameObject* world = GameObject::Create("World" + std::to_string(n));
            GameObject* cam = GameObject::Create("Camera");
            cam->transform()->SetParent(world->transform(), false);
            // Only world 1 gets a camera that is not orthographic; worlds 2 to 4 get orthographic
            // ones.
            cam->AddComponent<engine::Camera>()->SetOrthographic(n != 1);
        }
        return *GameObject::Create("Game Manager")->AddComponent<Viewport>();
    }
    EngineHarness h{FixturesDir() / "content"};
};

// One screen size and the square expected on it. margin, w and h are fractions of the screen,
// while squarePixels is the side in pixels, so w * width and h * height must both give it. For
// 1080 x 1920, w is 1000 / 1080 and margin is (1 - w) / 2 = 40 / 1080, written as 80 / 2160.
struct ScreenCase {
    const char* label;
    int width;
    int height;
    float margin;
    float w;
    float h;
    float squarePixels;
};

class SquareOnScreens : public ViewportTest, public ::testing::WithParamInterface<ScreenCase> {};

// Compares the fractions first, then turns them back into pixels to show the square has equal
// sides although w and h differ. Last it checks that the camera rects meet the square's outer
// edges and the split.
TEST_P(SquareOnScreens, IsCentredAndSquareWithTheSplitAtTheCentre) {
    const ScreenCase& c = GetParam();
    Viewport& vp = Build(c.width, c.height);
    EXPECT_NEAR(vp.margin, c.margin, 1e-4f);
    EXPECT_NEAR(vp.w, c.w, 1e-4f);
    EXPECT_NEAR(vp.h, c.h, 1e-4f);
    EXPECT_NEAR(vp.vpOrigin.x, (1.0f - c.w) / 2.0f, 1e-4f);
    EXPECT_NEAR(vp.vpOrigin.y, (1.0f - c.h) / 2.0f, 1e-4f);
    EXPECT_NEAR(vp.w * static_cast<float>(c.width), c.squarePixels, 0.05f);
    EXPECT_NEAR(vp.h * static_cast<float>(c.height), c.squarePixels, 0.05f);
    // Four equal quadrants that tile the square.
    const float half = (vp.w / 2.0f);
    EXPECT_NEAR(vp.cam1->rect().width, half, 1e-4f);
    // The left edge of camera 2 may lie up to two pixels off the exact half, so the tolerance is
    // given in pixels and shrinks as the screen gets wider.
    EXPECT_NEAR(vp.cam2->rect().x, vp.vpOrigin.x + half, 2.0f / static_cast<float>(c.width));
    EXPECT_NEAR(vp.cam3->rect().y, vp.vpOrigin.y, 1e-6f);
    EXPECT_NEAR(vp.cam1->rect().y + vp.cam1->rect().height, vp.vpOrigin.y + vp.h, 1e-5f);
    EXPECT_NEAR(vp.cam4->rect().x + vp.cam4->rect().width, vp.vpOrigin.x + vp.w, 1e-5f);
}

// The half-size screen has the same fractions as the base and half the pixels. On 1200 x 1600 the
// canvas is 1080 x 1440 units, so the panel shrinks to 1000 * 1440 / 1920 = 750 units; at 1200 /
// 1080 pixels per unit that is 833.33 pixels, or 0.69444 of the width.
INSTANTIATE_TEST_SUITE_P(
    Screens, SquareOnScreens,
    ::testing::Values(
        ScreenCase{"Base1080x1920", 1080, 1920, 80.0f / 2160.0f, 1000.0f / 1080.0f, 1000.0f / 1920.0f, 1000},
        ScreenCase{"Half540x960", 540, 960, 80.0f / 2160.0f, 1000.0f / 1080.0f, 1000.0f / 1920.0f, 500},
        // Wider than 9:16: the panel follows the canvas height (1440 units here).
        ScreenCase{"Wide1200x1600", 1200, 1600, 0.15278f, 0.69444f, 0.52083f, 833.33f}),
    [](const ::testing::TestParamInfo<ScreenCase>& p) { return std::string(p.param.label); });

// A point given relative to the square, so the same list serves any screen size. Shares below 0 or
// above 1 lie outside, where the expected answer is 5.
struct QuadrantCase {
    const char* label;
    float u;  // share of the square's side from its left edge; 0.5 is the split
    float v;  // from its lower edge
    int quadrant;
};

class Quadrants : public ViewportTest,
                  public ::testing::WithParamInterface<std::tuple<ScreenCase, QuadrantCase>> {};

TEST_P(Quadrants, MapSquarePointsToWorlds) {
    const auto& [screen, q] = GetParam();
    Viewport& vp = Build(screen.width, screen.height);
    // Points are placed in the square's own pixels, so the split line falls exactly on u = 0.5.
    const float sw = static_cast<float>(screen.width), sh = static_cast<float>(screen.height);
    const Vector2 origin{vp.vpOrigin.x * sw, vp.vpOrigin.y * sh};
    const Vector2 centre{vp.vpCenter.x * sw, vp.vpCenter.y * sh};
    auto at = [&](float u, float span, float o, float c) {
        // The centre is returned as the Viewport gives it. Computing o + 0.5 * span could round to
        // just beside the split and test the wrong side of it.
        if (u == 0.5f)
            return c;
        return o + u * span;
    };
    Vector2 p{at(q.u, vp.w * sw, origin.x, centre.x), at(q.v, vp.h * sh, origin.y, centre.y)};
    EXPECT_EQ(vp.GetQuadrant(p), q.quadrant) << "at (" << p.x << ", " << p.y << ")";
}

// Two screens times twelve points make 24 tests. The zeros in the screen cases are not read, since
// this test uses just the label and the size. The points on the split lines fix the tie rule: a
// point on the vertical split counts as right, one on the horizontal split as upper.
INSTANTIATE_TEST_SUITE_P(
    Points, Quadrants,
    ::testing::Combine(::testing::Values(ScreenCase{"Base", 1080, 1920, 0, 0, 0, 0},
                                         ScreenCase{"Half", 540, 960, 0, 0, 0, 0}),
                       ::testing::Values(QuadrantCase{"TopLeft", 0.25f, 0.75f, 1},
                                         QuadrantCase{"TopRight", 0.75f, 0.75f, 2},
                                         QuadrantCase{"BottomLeft", 0.25f, 0.25f, 3},
                                         QuadrantCase{"BottomRight", 0.75f, 0.25f, 4},
                                         QuadrantCase{"SplitPointIsUpperRight", 0.5f, 0.5f, 2},
                                         QuadrantCase{"VerticalSplitIsRight", 0.5f, 0.2f, 4},
                                         QuadrantCase{"HorizontalSplitIsUpper", 0.2f, 0.5f, 1},
                                         QuadrantCase{"LowerLeftCornerIsIn", 0.0f, 0.0f, 3},
                                         QuadrantCase{"LeftOfTheSquare", -0.01f, 0.3f, 5},
                                         QuadrantCase{"BelowTheSquare", 0.3f, -0.01f, 5},
                                         QuadrantCase{"AboveTheSquare", 0.3f, 1.01f, 5},
                                         QuadrantCase{"RightOfTheSquare", 1.01f, 0.3f, 5})),
    [](const auto& p) { return std::string(std::get<0>(p.param).label) + "_" + std::get<1>(p.param).label; });

// The square covers x 40 to 1040 and y 460 to 1460 with the split at (540, 960), so the four
// points fall into quadrants 1 to 4 in turn. The flags are cleared after Build, so GetQuadrant has
// to look at them on each call; a point in a disabled world answers 5, as if it were off the
// square.
TEST_F(ViewportTest, DisabledGoalWorldsAnswerNoQuadrant) {
    Viewport& vp = Build(1080, 1920);
    vp.enableWorld2 = false;
    vp.enableWorld3 = false;
    vp.enableWorld4 = false;
    EXPECT_EQ(vp.GetQuadrant({300, 1200}), 1);
    EXPECT_EQ(vp.GetQuadrant({800, 1200}), 5);
    EXPECT_EQ(vp.GetQuadrant({300, 700}), 5);
    EXPECT_EQ(vp.GetQuadrant({800, 700}), 5);
}

TEST_F(ViewportTest, MovingTheSplitRelaysTheFourCameras) {
    Viewport& vp = Build(1080, 1920);
    vp.ResizeViewport({340, 1160});  // 300 px into the square from the left, 200 px down from its top
    const float ox = 40.0f / 1080.0f, oy = 460.0f / 1920.0f, top = 1460.0f / 1920.0f,
                right = 1040.0f / 1080.0f;
    // The new split as fractions of the screen. Together with the unmoved outer edges it gives
    // views of 300 x 200, 700 x 200, 300 x 700 and 700 x 700 pixels for cameras 1 to 4.
    const float cx = 340.0f / 1080.0f, cy = 1160.0f / 1920.0f;
    auto expectRect = [](Rect r, Rect e) {
        EXPECT_NEAR(r.x, e.x, 1e-5f);
        EXPECT_NEAR(r.y, e.y, 1e-5f);
        EXPECT_NEAR(r.width, e.width, 1e-5f);
        EXPECT_NEAR(r.height, e.height, 1e-5f);
    };
    expectRect(vp.cam1->rect(), {ox, cy, cx - ox, top - cy});
    expectRect(vp.cam2->rect(), {cx, cy, right - cx, top - cy});
    expectRect(vp.cam3->rect(), {ox, oy, cx - ox, cy - oy});
    expectRect(vp.cam4->rect(), {cx, oy, right - cx, cy - oy});
    // The tie rule moves along with the split: 339 is one pixel left of it, while x = 340 lies on
    // it and counts as right.
    EXPECT_EQ(vp.GetQuadrant({339, 1160}), 1);
    EXPECT_EQ(vp.GetQuadrant({340, 1159}), 4);
}

TEST_F(ViewportTest, WithoutTheCanvasTheStageFailsToStart) {
    Screen::width = 1080;
    Screen::height = 1920;
    h.LoadScene("Empty");
    // Cleared after the scene load, so that the text looked for can only come from adding the
    // Viewport. Build is not used here because it would create the canvas.
    h.log.Clear();
    GameObject::Create("Game Manager")->AddComponent<Viewport>();
    EXPECT_TRUE(h.log.Contains("\"Main Canvas\"")) << "the error names the missing object";
}

// Adds two half-transparent grid lines and a World1Camera to the built scene. One frame is stepped
// before a test turns the camera, so the component starts from the untouched colours.
class World1CameraTest : public ViewportTest {
protected:
    void SetUp() override {
        Build(1080, 1920);
        for (int i = 0; i < 2; ++i) {
            GameObject* grid = GameObject::Create("Grid Line");
            grid->tag = "WORLD1 GRID";
            grids.push_back(grid->AddComponent<engine::SpriteRenderer>());
            grids.back()->SetColor({0.2f, 0.4f, 0.6f, 0.5f});
        }
        // Four objects are named "Camera", so this one is looked up below its own world and not by
        // name in the whole scene.
        cam = GameObject::Find("World1")->transform()->Find("Camera");
        cam->gameObject()->AddComponent<World1Camera>();
        h.Step();
    }
    // Turns the camera, runs one frame and returns the alpha of the second sprite, which shows
    // that the fade reaches more than the first. Red and blue are checked on each sprite, as the
    // fade may touch alpha alone.
    float AlphaAtYaw(float yaw) {
        cam->SetLocalEulerAngles({30.0f, yaw, 0.0f});
        h.Step();
        for (auto* g : grids) {
            EXPECT_FLOAT_EQ(g->color().r, 0.2f);
            EXPECT_FLOAT_EQ(g->color().b, 0.6f);
        }
        return grids[1]->color().a;
    }
    std::vector<engine::SpriteRenderer*> grids;
    engine::Transform* cam = nullptr;
};

TEST_F(World1CameraTest, GridFadesAsTheCameraTurnsAwayAndBack) {
    // Alpha goes from 0.5 down to 0.5 / 2.5 = 0.2. At yaw 10 it is halfway, 0.35; from 20 to 180
    // it stays at 0.2; at 265 a quarter of the fade is left, 0.5 - 0.3 * 0.25 = 0.425. The last
    // two calls expect the full 0.5 again after the fade, so the factor must not pile up from
    // frame to frame.
    const float full = 0.5f, faded = 0.5f / 2.5f;
    EXPECT_NEAR(AlphaAtYaw(10.0f), (full + faded) / 2.0f, 1e-4f);
    EXPECT_NEAR(AlphaAtYaw(20.0f), faded, 1e-4f);
    EXPECT_NEAR(AlphaAtYaw(180.0f), faded, 1e-4f);
    EXPECT_NEAR(AlphaAtYaw(265.0f), full + (faded - full) * 0.25f, 1e-4f);
    EXPECT_NEAR(AlphaAtYaw(300.0f), full, 1e-4f);
    EXPECT_NEAR(AlphaAtYaw(0.0f), full, 1e-4f);
}

// The sprite carries no grid tag, and the yaw of 100 lies in the range where tagged lines are
// fully faded, so an alpha still at 1 shows that untagged sprites are left alone.
TEST_F(ViewportTest, WithoutGridSpritesTheCameraFadesNothing) {
    Build(1080, 1920);
    GameObject* other = GameObject::Create("Other");
    auto* sprite = other->AddComponent<engine::SpriteRenderer>();
    engine::Transform* cam = GameObject::Find("World1")->transform()->Find("Camera");
    cam->gameObject()->AddComponent<World1Camera>();
    cam->SetLocalEulerAngles({0.0f, 100.0f, 0.0f});
    h.Step(2);
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
}

}  // namespace
}  // namespace game
