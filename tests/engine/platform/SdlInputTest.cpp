/*
 * Pushes made-up SDL events through SdlInput and checks the touches, mouse state and keys the
 * engine reports. A test queues events with the helpers and calls Frame, which drains the queue,
 * ticks SdlInput with a chosen time and begins an engine frame; the getters of Input are read
 * after that. The tests cover the mouse acting as a finger, wheel and touchpad pinches made of two
 * fingers, real fingers and the back key. Time is passed in by hand, so nothing here waits on a
 * clock.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlInput.h"

namespace engine {
namespace {

// SDL events go through SDL's own queue (SDL_PushEvent, SDL_PollEvent) into SdlInput and come out
// as the engine's input state. The view is a 270 x 480 window on a 540 x 960 drawable (high DPI).
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The drawable has two pixels to each window point, so a mixed-up unit shows as a factor
        // of two in the positions.
        input_.SetView(270, 480, 540, 960);
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        SDL_Quit();
    }

    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // value on error.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    void Wheel(float y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        // SDL carries the wheel twice, as whole steps and as a float; the cast drops any fraction,
        // which stays in preciseY.
        e.wheel.y = static_cast<Sint32>(y);
        e.wheel.preciseY = y;
        Push(e);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        Push(e);
    }
    // One frame: SDL's queue into SdlInput, then the engine's input phase.
    void Frame(uint32_t nowMs = 0) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) input_.Handle(e);
        // Tick comes after the events and before BeginFrame, so that fingers it lifts on a timeout
        // show as ENDED in this same frame.
        input_.Tick(nowMs);
        Input::BeginFrame();
    }

    SdlInput input_;
};

TEST_F(SdlInputTest, ClickIsTheMouseButtonAndAOneFingerTouchInDrawablePixelsFromTheBottom) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 80);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // x is 100 * 2 = 200. SDL counts y from the top, so it is flipped: 960 - 80 * 2 = 800.
    EXPECT_EQ(Input::mousePosition(), (Vector2{200, 800}));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::BEGAN);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{200, 800}));
    Mouse(SDL_MOUSEBUTTONUP, 100, 80);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, DragMovesTheTouchOnlyWhileTheButtonIsHeld) {
    Mouse(SDL_MOUSEMOTION, 10, 10);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0) << "hovering is no touch";
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Frame();
    Mouse(SDL_MOUSEMOTION, 30, 10);
    Mouse(SDL_MOUSEMOTION, 60, 20);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::MOVED);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{120, 920}));
    // The press was at (20, 940) in pixels and the last move at (120, 920). Both moves fall in one
    // frame and add up to (100, -20).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{100, -20}));
    Mouse(SDL_MOUSEBUTTONUP, 60, 20);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{120, 920}));
}

TEST_F(SdlInputTest, RightButtonIsNoTouch) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, PointsAreCountedFromTheBoxTheGameIsShownIn) {
    input_.SetView(450, 400, 900, 800, 225, 0);  // a 450 x 800 game in a 900 x 800 drawable
    Mouse(SDL_MOUSEBUTTONDOWN, 200, 100);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // Window point (200, 100) is pixel (400, 200). Taking off the box's left edge gives 400 - 225
    // = 175, and the flip gives 800 - 200 = 600.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{175, 600}));
    EXPECT_EQ(Input::mousePosition(), (Vector2{175, 600}));
}

// Needs two touches to be down; GetTouch throws for an index past the count.
float Spread() {
    return Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
}

TEST_F(SdlInputTest, EachWheelNotchPinchesByTheSameStepAndTheFingersLiftWhenStill) {
    Mouse(SDL_MOUSEMOTION, 135, 240);  // the drawable's centre: (270, 480)
    Frame();
    Wheel(1.0f);
    Frame(1000);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::BEGAN);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{270, 480})) << "the first finger is at the cursor";
    const float start = Spread();
    Frame(1016);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::MOVED) << "a lone notch moves the fingers a frame later";
    // The fingers have to be seen as BEGAN at their starting distance first, so the notch that put
    // them down shows as a move one frame later.
    EXPECT_FLOAT_EQ(Spread() - start, SdlInput::PINCH_NOTCH_PIXELS);
    Wheel(-1.0f);
    Frame(1300);
    EXPECT_FLOAT_EQ(Spread(), start) << "one notch back undoes one notch";
    Wheel(-2.0f);
    Frame(1400);
    // The notches add up over the whole pinch: 1 - 1 - 2 = -2 steps from the start.
    EXPECT_FLOAT_EQ(Spread() - start, -2 * SdlInput::PINCH_NOTCH_PIXELS);
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, -2}));
    // The release time runs from the last notch, at 1400. One millisecond short of it the fingers
    // still rest, and at the full time both lift.
    Frame(1400 + SdlInput::PINCH_RELEASE_MS - 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::STATIONARY);
    Frame(1400 + SdlInput::PINCH_RELEASE_MS);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::ENDED);
}

TEST_F(SdlInputTest, ATouchpadPinchGesturePinchesLikeTheWheel) {
    Mouse(SDL_MOUSEMOTION, 135, 240);
    Frame();
    SDL_Event e{};
    e.type = SDL_MULTIGESTURE;
    e.mgesture.dDist = 0.05f;
    e.mgesture.numFingers = 2;
    Push(e);
    Frame(1000);
    ASSERT_EQ(Input::touchCount(), 2);
    const float start = Spread();
    // No new gesture is pushed: as with a lone notch, the spread held back from the first frame
    // arrives now.
    Frame(1016);
    EXPECT_FLOAT_EQ(Spread() - start, 0.05f * SdlInput::PINCH_GESTURE_PIXELS);
}

TEST_F(SdlInputTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Key(SDL_KEYDOWN, key);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::ESCAPE)) << SDL_GetKeyName(key);
        Key(SDL_KEYUP, key);
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(KeyCode::ESCAPE)) << SDL_GetKeyName(key);
    }
    // An ordinary key must not be taken for the back key.
    Key(SDL_KEYDOWN, SDLK_a);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::ESCAPE));
}

TEST_F(SdlInputTest, RealFingersAreTouchesBesideTheMouse) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.75f;
    Push(e);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // SDL's own id 77 is not passed on. The finger gets 1, as 0 is the id the mouse's touch uses.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    // SDL gives finger positions as fractions of the window with y from the top: 0.25 * 540 = 135
    // and 960 - 0.75 * 960 = 240.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{135, 240}));
    EXPECT_FALSE(Input::GetMouseButton(0)) << "SDL's mouse-from-touch is off";
    // The event is reused, so the lift carries the same finger id and position as the press.
    e.type = SDL_FINGERUP;
    Push(e);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);
}

}  // namespace
}  // namespace engine
