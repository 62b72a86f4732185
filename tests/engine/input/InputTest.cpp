/*
 * Feeds raw input events into the engine and checks the state a game would read from them. A
 * typical test queues events with Input::Feed, opens a frame with Input::BeginFrame and then reads
 * touches, buttons, scroll or keys through static getters. A press and its release fed together
 * are expected to show up over two frames. Input holds one static state for the whole process, so
 * the fixture resets it after a test to keep events from leaking into the next.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

using K = InputEvent::Kind;

class InputTest : public ::testing::Test {
protected:
    void TearDown() override { Input::Reset(); }

    static void Touch(K kind, int finger, Vector2 p) { Input::Feed({kind, finger, p}); }
    static void Mouse(K kind, Vector2 p) { Input::Feed({kind, 0, p}); }
    static void Key(K kind) { Input::Feed({kind, 0, {}, KeyCode::ESCAPE}); }
};

TEST_F(InputTest, TouchGoesThroughItsPhasesOneFrameEach) {
    Touch(K::TOUCH_DOWN, 7, {10, 20});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::BEGAN);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 20}));

    // Nothing was fed for finger 7, so the touch stays listed but stops being BEGAN.
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::STATIONARY);

    Touch(K::TOUCH_MOVE, 7, {15, 20});
    Touch(K::TOUCH_MOVE, 7, {18, 24});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::MOVED);
    // Measured from the previous frame's (10, 20) to the final (18, 24). Counting from the last
    // event alone would give (3, 4).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{8, 4}));  // both moves of the frame

    Touch(K::TOUCH_UP, 7, {18, 24});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);

    // An ended touch stays listed for one frame so that the game can see ENDED, and drops out
    // here.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A tap shorter than a frame must still be seen as begun, then as ended, never lost.
TEST_F(InputTest, TapWithinOneFrameShowsBeganThenEnded) {
    Touch(K::TOUCH_DOWN, 1, {5, 5});
    Touch(K::TOUCH_UP, 1, {5, 5});
    Touch(K::TOUCH_DOWN, 2, {50, 50});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::BEGAN);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::BEGAN);  // the other finger does not wait

    // No new events are needed: the release of finger 1 was held back and comes out now.
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::STATIONARY);

    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);  // finger order closes up when one lifts
}

TEST_F(InputTest, CanceledTouchEndsAsCanceled) {
    Touch(K::TOUCH_DOWN, 1, {5, 5});
    Input::BeginFrame();
    Touch(K::TOUCH_CANCEL, 1, {6, 5});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::CANCELED);
}

TEST_F(InputTest, MouseClickWithinOneFrameGivesDownThenUp) {
    Mouse(K::MOUSE_DOWN, {100, 200});
    Mouse(K::MOUSE_UP, {110, 200});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // The release waits for the next frame and so does its position, which is why the press point
    // is still reported here.
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 200}));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{110, 200}));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, ScrollSumsWithinAFrameAndClears) {
    Input::Feed({K::SCROLL, 0, {0, 1}});
    Input::Feed({K::SCROLL, 0, {0, 2}});
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3}));
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{}));
}

TEST_F(InputTest, BackKeyReleaseIsSeenForExactlyOneFrame) {
    Key(K::KEY_DOWN);
    Key(K::KEY_UP);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::ESCAPE));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::ESCAPE));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::ESCAPE));
    EXPECT_FALSE(Input::GetKey(KeyCode::ESCAPE));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::ESCAPE));
}

TEST_F(InputTest, GetTouchOutOfRangeNamesTheCount) {
    try {
        Input::GetTouch(0);
        // Reached only if GetTouch returns instead of throwing.
        FAIL() << "no throw";
    } catch (const std::out_of_range& e) {
        // The whole text is compared, so any rewording of the message in Input has to be repeated
        // here.
        EXPECT_STREQ(e.what(), "Input::GetTouch(0): there are 0 touches; check Input::touchCount() first");
    }
}

}  // namespace
}  // namespace engine
