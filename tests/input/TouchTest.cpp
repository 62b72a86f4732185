/*
 * Feeds synthetic taps, drags, pinches and mouse events to a loaded stage and checks what they
 * change: the selected item, the cameras of the worlds, the split between the views and the
 * AnimCount counter. Gestures are given in screen pixels, written out or computed from a world's
 * coordinates with InWorld. Several tests chain gestures, so a later expectation depends on the
 * state left by the earlier ones. Where AnimCount is expected to be 0 at the end, the gestures
 * must have lowered it as often as they raised it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/input/ViewportCenter.h"
#include "game/presentation/OptimizationManager.h"
#include "tests/input/StageFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// GoogleTest builds a new fixture object for each test, so SetUp loads the scene anew and no pan,
// zoom or placed item carries over.
class TouchTest : public StageTest {
protected:
    void SetUp() override { Load("Puzzle Sandbox"); }
    // The pointer is dereferenced without a check, so worldNum must name a world the loaded scene
    // has a camera for.
    engine::Camera& Cam(int worldNum) { return *viewports().WorldCamera(worldNum); }
};

TEST_F(TouchTest, RepeatedTapsCycleThroughAStack) {
    // Three drops on the same point build the stack; the taps below count on exactly three
    // entries.
    for (int i = 0; i < 3; ++i) DragFromSlot(0, InWorld(2, {4.5f, 4.5f}));
    DragFromSlot(0 + 3, InWorld(2, {8.5f, 1.5f}));  // a circle elsewhere
    const Vector2 stack = InWorld(2, {4.5f, 4.5f});
    std::vector<engine::GameObject*> picked;
    // One tap more than the stack has entries, so that the fourth must wrap round to the first.
    for (int i = 0; i < 4; ++i) {
        Tap(stack);
        picked.push_back(touch().curSelectedItem.get());
    }
    // All three pairs are compared, since neighbours that differ could still leave the first and
    // third the same.
    EXPECT_NE(picked[0], picked[1]);
    EXPECT_NE(picked[1], picked[2]);
    EXPECT_NE(picked[0], picked[2]);
    EXPECT_EQ(picked[3], picked[0]) << "entries 0, 1, 2, 0";
    // Empty space in between keeps the cycle; another stack restarts it.
    Tap(InWorld(2, {1.5f, 8.5f}));
    EXPECT_EQ(touch().curSelectedItem.get(), nullptr);
    // The last entry picked was 0. The tap on empty space cleared the selection but not the place
    // in the cycle, so this one goes on to entry 1.
    Tap(stack);
    EXPECT_EQ(touch().curSelectedItem.get(), picked[1]);
    // The circle is a stack of its own. Tapping it drops the remembered place, so the next tap
    // starts at entry 0 and not at entry 2.
    Tap(InWorld(2, {8.5f, 1.5f}));
    Tap(stack);
    EXPECT_EQ(touch().curSelectedItem.get(), picked[0]);
    // A tap in world 1 deselects.
    Tap(InWorld(1, {0, 0}));
    EXPECT_EQ(touch().curSelectedItem.get(), nullptr);
    EXPECT_EQ(OptimizationManager::GetInstance(false)->AnimCount, 0);
}

TEST_F(TouchTest, PanFollowsTheFingerWithinItsLimits) {
    // Screen points of world 2's quadrant (x 540..1040, y 960..1460) clear of the split handle and of
    // the view's label in its top-right corner.
    const Vector3 start = Cam(2).transform()->localPosition();
    Drag({700, 1100}, {760, 1100}, 4);
    EXPECT_LT(Cam(2).transform()->localPosition().x, start.x) << "a drag to the right shows what lies left";
    // The drag is purely horizontal, so y is compared exactly.
    EXPECT_EQ(Cam(2).transform()->localPosition().y, start.y);
    // Four drags of 420 pixels on both axes push the camera against its lower limits; any movement
    // beyond them must be cut off.
    for (int i = 0; i < 4; ++i) Drag({600, 1020}, {1020, 1440}, 8);
    EXPECT_FLOAT_EQ(Cam(2).transform()->localPosition().x, ScreenTouch::CAM_MIN_POS);
    EXPECT_FLOAT_EQ(Cam(2).transform()->localPosition().y, ScreenTouch::CAM_MIN_POS);
    // The camera now starts at its lower limits and has to cross the whole range, hence six drags
    // the other way.
    for (int i = 0; i < 6; ++i) Drag({1020, 1400}, {600, 980}, 8);
    EXPECT_FLOAT_EQ(Cam(2).transform()->localPosition().x, ScreenTouch::CAM_MAX_POS);
    EXPECT_FLOAT_EQ(Cam(2).transform()->localPosition().y, ScreenTouch::CAM_MAX_POS);
    EXPECT_EQ(Cam(2).transform()->localPosition().z, start.z);
}

TEST_F(TouchTest, DragInWorldOneOrbitsAboutTheVerticalAxis) {
    engine::Transform* cam = Cam(1).transform();
    const Vector3 start = cam->localPosition();
    const Vector2 from{300, 1200};  // inside world 1's quadrant
    // The 60 pixels of upward movement are there to show that only the horizontal part counts.
    Drag(from, from + Vector2{100, 60}, 5);
    const Vector3 p = cam->localPosition();
    EXPECT_FLOAT_EQ(p.y, start.y) << "vertical movement does nothing";
    // The distance from the vertical axis stays the same, which tells an orbit from a sideways
    // shift.
    EXPECT_NEAR(std::hypot(p.x, p.z), std::hypot(start.x, start.z), 1e-3f);
    // 100 pixels right turn by -0.2 radians.
    const float turned = std::atan2(p.z, p.x) - std::atan2(start.z, start.x);
    // The angles are subtracted without wrapping, so the start and end of the orbit must not lie
    // on either side of the jump of atan2 at pi.
    EXPECT_NEAR(turned, -0.2f, 1e-3f);
}

TEST_F(TouchTest, PinchZoomsWithinItsLimitsAndNotFromOutside) {
    const Vector2 a = InWorld(2, {5, 5});
    // The first finger rests while the second moves from 10 to 150 pixels away. The gap grows by
    // 140, which takes 1.4 off the size of 6.
    Pinch(a, a + Vector2{10, 0}, a + Vector2{150, 0});
    EXPECT_NEAR(Cam(2).orthographicSize(), 6.0f - 1.4f, 1e-3f) << "100 pixels apart zoom in by 1";
    // The gap grows by 890 pixels, which would take 8.9 off a size of 4.6, so the result has to
    // stop at the limit.
    Pinch(a, a + Vector2{10, 0}, a + Vector2{900, 0});
    EXPECT_FLOAT_EQ(Cam(2).orthographicSize(), ScreenTouch::CAM_MIN_SIZE);
    Pinch(a, a + Vector2{900, 0}, a + Vector2{10, 0});
    EXPECT_FLOAT_EQ(Cam(2).orthographicSize(), ScreenTouch::CAM_MAX_SIZE);
    // Above the top edge of world 2 at y 1460. The fingers spread from here, which would zoom in
    // if it counted; the size staying at its maximum shows that a pinch belongs to where it
    // begins, even if a finger ends over the view.
    const Vector2 outside{540, 1800};
    Pinch(outside, outside + Vector2{10, 0}, a);
    EXPECT_FLOAT_EQ(Cam(2).orthographicSize(), ScreenTouch::CAM_MAX_SIZE);
}

// A view panned and zoomed off its grid comes back as the scene placed it: by a double tap on its
// empty space, or the middle button over it. Single taps, slow pairs and taps in other worlds do
// not.
TEST_F(TouchTest, ADoubleTapOrTheMiddleButtonResetsAView) {
    const Vector3 restPosition = Cam(3).transform()->localPosition();
    const float restSize = Cam(3).orthographicSize();
    const Vector2 at{250, 700};  // world 3's quadrant (x 40..540, y 460..960), nothing there
    // A failed ASSERT leaves only this lambda, not the test, and compiles only because the lambda
    // returns nothing.
    auto offset = [&] {
        Drag(at, at + Vector2{120, -90}, 4);
        Pinch(at, at + Vector2{10, 0}, at + Vector2{200, 0});
        ASSERT_NE(Cam(3).transform()->localPosition(), restPosition);
        ASSERT_NE(Cam(3).orthographicSize(), restSize);
    };
    // Compared exactly: the reset must restore the stored values, not come close to them.
    auto atRest = [&] {
        return Cam(3).transform()->localPosition() == restPosition && Cam(3).orthographicSize() == restSize;
    };
    offset();
    Tap(at);
    h.Step(30);
    Tap(at);
    EXPECT_FALSE(atRest()) << "two taps half a second apart";
    // Comes between two taps on world 3, so the next tap there has a tap of another world before
    // it and makes no pair.
    Tap(InWorld(2, {1.5f, 8.5f}));
    Tap(at);
    EXPECT_FALSE(atRest()) << "the first of the pair was in another world";
    // Pairs with the tap just before it, which was in the same place.
    Tap(at);
    EXPECT_TRUE(atRest()) << "a double tap";
    // restSize was read from world 3; the comparison relies on both views starting at the same
    // size.
    EXPECT_EQ(Cam(2).orthographicSize(), restSize) << "world 2 untouched";

    offset();
    // The pointer is moved over the view first, and press and release are fed in separate steps so
    // that each is seen in a frame of its own.
    engine::Input::Feed({engine::InputEvent::Kind::MOUSE_MOVE, 0, at});
    engine::Input::Feed({engine::InputEvent::Kind::MOUSE_DOWN, ScreenTouch::MIDDLE_BUTTON, at});
    h.Step();
    engine::Input::Feed({engine::InputEvent::Kind::MOUSE_UP, ScreenTouch::MIDDLE_BUTTON, at});
    h.Step();
    EXPECT_TRUE(atRest()) << "the middle button";
    EXPECT_EQ(OptimizationManager::GetInstance(false)->AnimCount, 0);
}

TEST_F(TouchTest, LockedTouchIgnoresInputButRunsThePendingCheck) {
    DragFromSlot(0, InWorld(2, {4.5f, 4.5f}));
    auto* grid =
        h.Require("World2").transform()->Find("Grid")->gameObject()->GetComponent<engine::SpriteRenderer>();
    // A marker colour: only a goal check that really ran can turn it back to idleGridColor.
    grid->SetColor({0, 0, 1, 1});
    touch().isTouchEnabled = false;
    touch().shouldCheckGoal = true;
    const Vector3 cam = Cam(2).transform()->localPosition();
    // An item lies here, so with touch enabled this tap would select it.
    Tap(InWorld(2, {4.5f, 4.5f}));
    Drag(InWorld(2, {5, 5}), InWorld(2, {7, 7}), 4);
    EXPECT_EQ(touch().curSelectedItem.get(), nullptr);
    EXPECT_EQ(Cam(2).transform()->localPosition(), cam);
    EXPECT_EQ(grid->color(), goals().idleGridColor) << "the pending goal check recoloured the world";
    EXPECT_FALSE(touch().shouldCheckGoal);
}

// The stage ends while a finger pans: the raise that touch made is lowered, not left until the next scene.
TEST_F(TouchTest, TheGameEndingMidTouchReleasesItsRaise) {
    OptimizationManager& rate = *OptimizationManager::GetInstance(false);
    Press(InWorld(2, {5, 5}));
    MoveTo(InWorld(2, {6, 6}));
    // Without the raise in place the check for 0 below would prove nothing, so the test stops here
    // if it is absent.
    ASSERT_EQ(rate.AnimCount, 1);
    touch().isGameOver = true;
    h.Step();
    EXPECT_EQ(rate.AnimCount, 0);
    // The finger lifts after the game has ended. A second lowering here would take the count to
    // -1.
    Release();
    h.Step();
    EXPECT_EQ(rate.AnimCount, 0);
}

TEST_F(TouchTest, SplitHandleDragStaysInsideItsMarginsAndUnlocks) {
    const Vector2 centre = HandlePoint("Viewport Center");
    // 900 pixels right and down is far past both margins, so the split must stop at maxX and minY.
    Drag(centre, centre + Vector2{900, -900}, 6);
    auto& split = *h.Require("Viewport Center").GetComponent<ViewportCenter>();
    // vpCenter is a fraction of the 1080 by 1920 screen, so it is scaled to pixels before the
    // comparison.
    EXPECT_NEAR(viewports().vpCenter.x * 1080.0f, split.maxX, 0.5f);
    EXPECT_NEAR(viewports().vpCenter.y * 1920.0f, split.minY, 0.5f);
    // The views span x 40 to 1040; less the margin of 200 the split stops at 840, which leaves
    // world 2 the 200 pixels checked next.
    EXPECT_NEAR(split.maxX, 40.0f + 1000.0f - 200.0f, 0.5f);
    EXPECT_NEAR(Cam(2).rect().width * 1080.0f, 200.0f, 0.5f) << "world 2 keeps vpCenterMargin pixels";
    EXPECT_TRUE(touch().isTouchEnabled);
    EXPECT_EQ(OptimizationManager::GetInstance(false)->AnimCount, 0);
}

}  // namespace
}  // namespace game::testing
