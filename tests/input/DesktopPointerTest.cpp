#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/render/Camera.h"
#include "tests/input/StageFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// The sandbox played with a desktop mouse in a 540 x 960 window: every action goes through SDL's
// own event queue (SDL_PushEvent, SDL_PollEvent) into the desktop platform's input, then one frame.
class DesktopPointerTest : public StageTest {
protected:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        Load("Puzzle Sandbox", WIDTH, HEIGHT);
        input_.SetView(WIDTH, HEIGHT, WIDTH, HEIGHT);
    }
    void TearDown() override { SDL_Quit(); }

    void Frame() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) input_.Handle(e);
        now_ += 16;
        input_.Tick(now_);
        h.Step();
    }
    void Frames(uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 16) Frame();
    }
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // SDL's window points run down from the top.
    void PointerTo(Vector2 p) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(std::lround(p.x));
        e.motion.y = HEIGHT - static_cast<int>(std::lround(p.y));
        Push(e);
        Frame();
    }
    static SDL_Event ButtonEvent(Uint32 type, Vector2 p) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(std::lround(p.x));
        e.button.y = HEIGHT - static_cast<int>(std::lround(p.y));
        return e;
    }
    static SDL_Event WheelEvent(int direction) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = direction;
        e.wheel.preciseY = static_cast<float>(direction);
        return e;
    }
    void Button(Uint32 type, Vector2 p) {
        Push(ButtonEvent(type, p));
        Frame();
    }
    void SdlDrag(Vector2 from, Vector2 to, int steps = 12) {
        PointerTo(from);
        Button(SDL_MOUSEBUTTONDOWN, from);
        for (int i = 1; i <= steps; ++i)
            PointerTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Button(SDL_MOUSEBUTTONUP, to);
    }
    // One notch, then the wheel rests until the pinch it made is lifted.
    void Notch(Vector2 at, int direction) {
        PointerTo(at);
        Push(WheelEvent(direction));
        Frames(600);
    }
    float World2Size() { return viewports().cam2->orthographicSize(); }

    engine::SdlInput input_;
    uint32_t now_ = 1000;
};

// With a step d the sizes run start-d, start-2d, start-d, start, start+d. A zoom by a constant
// ratio would fail the second check.
TEST_F(DesktopPointerTest, SingleWheelNotchesZoomInAndOutByEqualSteps) {
    const Vector2 at = InWorld(2, {5, 5});
    const float start = World2Size();
    Notch(at, 1);
    const float in1 = World2Size();
    EXPECT_LT(in1, start) << "wheel up zooms in";
    Notch(at, 1);
    EXPECT_FLOAT_EQ(start - World2Size(), 2 * (start - in1)) << "every notch the same step";
    Notch(at, -1);
    EXPECT_FLOAT_EQ(World2Size(), in1);
    Notch(at, -1);
    EXPECT_FLOAT_EQ(World2Size(), start) << "out by the same step as in";
    Notch(at, -1);
    EXPECT_FLOAT_EQ(World2Size() - start, start - in1);
    EXPECT_TRUE(touch().isTouchEnabled);
}

// A notch and a press that reach the game in one frame: the notch zooms, then the press is a
// press (here a tap on empty space of the zoomed view).
TEST_F(DesktopPointerTest, AWheelNotchAndAPressInOneFrameKeepTheNotch) {
    const Vector2 at = InWorld(2, {5, 5});
    const float start = World2Size();
    PointerTo(at);
    Push(WheelEvent(1));
    Push(ButtonEvent(SDL_MOUSEBUTTONDOWN, at));
    Frames(200);
    Button(SDL_MOUSEBUTTONUP, at);
    Frames(300);
    const float one = World2Size();
    EXPECT_LT(one, start) << "the notch zoomed in";
    Notch(at, 1);
    EXPECT_FLOAT_EQ(start - one, one - World2Size()) << "by a whole notch's step";
    EXPECT_TRUE(touch().isTouchEnabled);
}

TEST_F(DesktopPointerTest, ASplitHandleDragLeavesTheTopViewUnpannedAndKeepsTheGrabOffset) {
    const Vector3 cam = viewports().cam2->transform()->localPosition();
    const Vector2 split = HandlePoint("Viewport Center");
    const Vector2 grab = split + Vector2{4, 3};  // on the handle, off its centre
    // The first 5 px are below the drag threshold; the drag goes on to (60, -80).
    PointerTo(grab);
    Button(SDL_MOUSEBUTTONDOWN, grab);
    PointerTo(grab + Vector2{5, 0});
    for (int i = 1; i <= 8; ++i) PointerTo(grab + Vector2{60, -80} * (static_cast<float>(i) / 8.0f));
    Button(SDL_MOUSEBUTTONUP, grab + Vector2{60, -80});
    EXPECT_EQ(viewports().cam2->transform()->localPosition(), cam) << "world 2 did not pan";
    const Vector2 centre{viewports().vpCenter.x * WIDTH, viewports().vpCenter.y * HEIGHT};
    EXPECT_NEAR(centre.x, split.x + 60, 1.0f) << "the split moved by the pointer's travel, not to it";
    EXPECT_NEAR(centre.y, split.y - 80, 1.0f);
    EXPECT_TRUE(touch().isTouchEnabled);

    // Out and back to the point of the press: the split comes back to where it was, no drift.
    const Vector2 moved = HandlePoint("Viewport Center");
    const Vector2 press = moved + Vector2{-3, 4};
    PointerTo(press);
    Button(SDL_MOUSEBUTTONDOWN, press);
    for (int i = 1; i <= 6; ++i) PointerTo(press + Vector2{90, 40} * (static_cast<float>(i) / 6.0f));
    for (int i = 5; i >= 0; --i) PointerTo(press + Vector2{90, 40} * (static_cast<float>(i) / 6.0f));
    Button(SDL_MOUSEBUTTONUP, press);
    EXPECT_NEAR(viewports().vpCenter.x * WIDTH, moved.x, 0.5f);
    EXPECT_NEAR(viewports().vpCenter.y * HEIGHT, moved.y, 0.5f);
}

TEST_F(DesktopPointerTest, AOneUnitPointerMoveMovesAnItemOneUnitInAZoomedOutView) {
    // The inherited helpers feed the engine's input directly; only the notches and SdlDrag below
    // pass through SDL.
    DragFromSlot(0, InWorld(2, {4.5f, 4.5f}));
    Item& item = OnlyItemIn(2);
    for (int i = 0; i < 8; ++i) Notch(InWorld(2, {5, 5}), -1);
    ASSERT_FLOAT_EQ(World2Size(), ScreenTouch::CAM_MAX_SIZE);
    Select(item);
    const Vector3 before = item.transform()->localPosition();
    // Pixels per world unit depend on the camera size, so this is measured after zooming out.
    const float unit = InWorld(2, {1, 0}).x - InWorld(2, {0, 0}).x;
    const Vector2 handle = HandlePoint("Move Handle");
    SdlDrag(handle, handle + Vector2{unit, 0});
    EXPECT_EQ(item.transform()->localPosition(), before + (Vector3{1, 0, 0})) << unit << " px a unit";
    // The handle is expected to have followed the item, so the second drag starts one unit to the
    // right of the first.
    SdlDrag(handle + Vector2{unit, 0}, handle + Vector2{unit, unit});
    EXPECT_EQ(item.transform()->localPosition(), before + (Vector3{1, 1, 0}));
}

}  // namespace
}  // namespace game::testing
