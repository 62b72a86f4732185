#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <SDL_events.h>

#include "engine/core/math/Vector2.h"

namespace engine {

// Turns SDL's input events into the engine's (Input::Feed), in drawable pixels from the lower left:
//   - the mouse is the pointer, and while its left button is held, a one-finger touch (finger 0);
//   - real touch screens give touches (fingers 1, 2, ...);
//   - the wheel and a touchpad's pinch gesture pinch two touches (fingers PINCH_FINGER, at the cursor,
//     and PINCH_FINGER + 1 to its right), lifted PINCH_RELEASE_MS after the last step. Each notch
//     spreads (up) or closes (down) them by the same PINCH_NOTCH_PIXELS, and the fingers go down a
//     frame before they first move, so that a single notch already counts as a pinch;
//     A press that comes while a notch is not yet shown waits, with the mouse's later events, until
//     the notch has moved the fingers, they are lifted and a frame has passed without them: a
//     frame's notch and press are both seen, in that order;
//   - a touchpad's own fingers are no touches on the screen: their positions are on the pad;
//   - Escape and the Android back key are the back key.
// SDL's own mouse-from-touch and touch-from-mouse events are turned off: the UI would see them twice.
class SdlInput {
public:
    static constexpr int PINCH_FINGER = 1000;
    static constexpr uint32_t PINCH_RELEASE_MS = 200;
    static constexpr float PINCH_NOTCH_PIXELS = 50.0f;
    static constexpr float PINCH_START_SPREAD = 4000.0f;    // room for many notches either way
    static constexpr float PINCH_GESTURE_PIXELS = 2000.0f;  // spread change for a gesture's full dDist

    SdlInput();

    // Window points to drawable pixels (they differ on high-DPI screens), and those to the game's
    // screen: the box (in drawable pixels from the lower left) the game is shown in; no box is the
    // whole drawable.
    void SetView(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight, int boxX = 0,
                 int boxY = 0);
    void Handle(const SDL_Event& event);
    // Call after each frame's events: lifts the pinch once the wheel has been still long enough.
    void Tick(uint32_t nowMs);

private:
    Vector2 FromWindow(int x, int y) const;
    Vector2 FromTouch(float x, float y) const;
    void Pinch(float spreadChange);
    void MovePinch();
    void EndPinch();
    bool IsMouseEvent(const SDL_Event& e) const;
    // The waiting press's way through the frames; true while it still waits.
    bool TickDeferred();

    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
    Vector2 boxOrigin_;
    Vector2 mouse_;
    bool leftDown_ = false;
    std::map<SDL_FingerID, int> fingers_;  // SDL's ids to the engine's small ones
    bool pinching_ = false;
    Vector2 pinchAt_;
    float pinchSpread_ = 0.0f;
    float pendingSpread_ = 0.0f;  // waits while the fingers went down only this frame
    bool pinchBeganThisFrame_ = false;
    uint32_t lastWheelMs_ = 0;
    bool wheelSinceTick_ = false;
    std::vector<SDL_Event> deferred_;  // a press and the mouse events after it, waiting for the pinch
    int framesLifted_ = 0;
};

}  // namespace engine
