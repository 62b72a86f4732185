/*
 * Translates SDL mouse, wheel, touch, key and focus events into engine input. Handle feeds most
 * events on at once, but a wheel notch or touchpad gesture only adds to a pending spread, which
 * Tick turns into finger movement over the following frames. Both share the pinch state and a
 * queue: while a mouse button event waits there, later mouse events join it, and Tick replays them
 * through Handle. SetView must have run for positions to be right, and Tick must follow each
 * frame's events.
 */
#include "engine/platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {

namespace {
using Kind = InputEvent::Kind;

// For pointer and touch kinds only: the key field is filled with ESCAPE whatever the kind, so here
// it does not mean a back key.
void Feed(Kind kind, int id, Vector2 position) {
    Input::Feed({kind, id, position, KeyCode::ESCAPE});
}

int MouseButton(uint8_t sdlButton) {
    return sdlButton == SDL_BUTTON_LEFT     ? 0
           : sdlButton == SDL_BUTTON_RIGHT  ? 1
           : sdlButton == SDL_BUTTON_MIDDLE ? 2
                                            : -1;
}

// SDL answers only once its touch list exists (with video); events pushed without it name no device.
SDL_TouchDeviceType DeviceType(SDL_TouchID id) {
    return SDL_GetNumTouchDevices() > 0 ? SDL_GetTouchDeviceType(id) : SDL_TOUCH_DEVICE_INVALID;
}

bool IsBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}
}  // namespace

SdlInput::SdlInput() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void SdlInput::SetView(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight, int boxX,
                       int boxY) {
    // Sizes are raised to at least 1, so a window reporting 0 can neither divide by zero nor make
    // a scale of 0.
    boxOrigin_ = {static_cast<float>(boxX), static_cast<float>(boxY)};
    drawableWidth_ = std::max(drawableWidth, 1);
    drawableHeight_ = std::max(drawableHeight, 1);
    scaleX_ = static_cast<float>(drawableWidth_) / static_cast<float>(std::max(windowWidth, 1));
    scaleY_ = static_cast<float>(drawableHeight_) / static_cast<float>(std::max(windowHeight, 1));
}

// SDL counts y down from the top, the engine up from the bottom. With an 800x600 window on a
// 1600x1200 drawable both scales are 2, so (100, 50) becomes (200, 1200 - 100 = 1100), less the
// box origin. Points left of or below the box come out negative.
Vector2 SdlInput::FromWindow(int x, int y) const {
    return Vector2{static_cast<float>(x) * scaleX_,
                   static_cast<float>(drawableHeight_) - static_cast<float>(y) * scaleY_} -
           boxOrigin_;
}

// SDL gives touches as fractions of the window, so they scale by the drawable size directly and
// need no window scale.
Vector2 SdlInput::FromTouch(float x, float y) const {
    return Vector2{x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_)} -
           boxOrigin_;
}

bool SdlInput::IsMouseEvent(const SDL_Event& e) const {
    return e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
           e.type == SDL_MOUSEWHEEL;
}

void SdlInput::Handle(const SDL_Event& e) {
    // Without this a release could overtake its own waiting press. Keys, fingers and window events
    // are not held back.
    if (!deferred_.empty() && IsMouseEvent(e)) {
        deferred_.push_back(e);
        return;
    }
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // A hint set in the environment outranks SDL_SetHint, so mouse events made from
            // touches may still arrive and are dropped here too.
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                return;
            mouse_ = FromWindow(e.motion.x, e.motion.y);
            Feed(Kind::MOUSE_MOVE, 0, mouse_);
            if (leftDown_)
                Feed(Kind::TOUCH_MOVE, 0, mouse_);
            // The next notch zooms where the pointer went; a notch not yet shown is kept first.
            if (pinching_ && !pinchBeganThisFrame_ && pendingSpread_ == 0.0f)
                EndPinch();
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID)
                return;
            if (e.button.button == SDL_BUTTON_X1) {  // the mouse's back button
                Input::Feed(
                    {e.type == SDL_MOUSEBUTTONDOWN ? Kind::KEY_DOWN : Kind::KEY_UP, 0, {}, KeyCode::ESCAPE});
                return;
            }
            int button = MouseButton(e.button.button);
            if (button < 0)
                return;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // The notch has not moved the fingers yet, so the button event waits. mouse_ stays as
            // it is until the replay.
            if (pinching_ && (pinchBeganThisFrame_ || pendingSpread_ != 0.0f)) {
                deferred_.push_back(e);
                framesLifted_ = 0;
                return;
            }
            mouse_ = FromWindow(e.button.x, e.button.y);
            if (pinching_)
                EndPinch();
            Feed(down ? Kind::MOUSE_DOWN : Kind::MOUSE_UP, button, mouse_);
            // Only a change of state makes a touch event: a release arriving after focus loss
            // already lifted finger 0 does not lift it twice.
            if (button == 0 && down != leftDown_) {
                leftDown_ = down;
                Feed(down ? Kind::TOUCH_DOWN : Kind::TOUCH_UP, 0, mouse_);
            }
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID)
                return;
            float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Vector2 delta{e.wheel.preciseX * sign, e.wheel.preciseY * sign};
            Input::Feed({Kind::SCROLL, 0, delta, KeyCode::ESCAPE});
            // Scrolling is reported either way, but no pinch starts while finger 0 is held down by
            // the left button.
            if (delta.y != 0.0f && !leftDown_)
                Pinch(delta.y * PINCH_NOTCH_PIXELS);
            return;
        }
        case SDL_MULTIGESTURE:
            // A touch screen's fingers pinch by themselves; a touchpad's reach the screen only so.
            if (DeviceType(e.mgesture.touchId) != SDL_TOUCH_DEVICE_DIRECT && !leftDown_ &&
                e.mgesture.dDist != 0.0f)
                Pinch(e.mgesture.dDist * PINCH_GESTURE_PIXELS);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // An unknown device passes as a touch screen here, though the gesture case above
            // treats it like a touchpad.
            SDL_TouchDeviceType device = DeviceType(e.tfinger.touchId);
            if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
                return;
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) {
                if (e.type != SDL_FINGERDOWN)
                    return;
                // One above the highest id still held: with 1 and 2 down and 1 lifted, the next
                // finger is 3. Numbering restarts at 1 once all are up.
                int id = 1;
                for (const auto& [sdl, mine] : fingers_) id = std::max(id, mine + 1);
                it = fingers_.emplace(e.tfinger.fingerId, id).first;
            }
            Vector2 p = FromTouch(e.tfinger.x, e.tfinger.y);
            Kind kind = e.type == SDL_FINGERDOWN ? Kind::TOUCH_DOWN
                        : e.type == SDL_FINGERUP ? Kind::TOUCH_UP
                                                 : Kind::TOUCH_MOVE;
            Feed(kind, it->second, p);
            // Erased only after the feed, which still reads the id through the iterator.
            if (e.type == SDL_FINGERUP)
                fingers_.erase(it);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!IsBackKey(e.key.keysym.sym) || e.key.repeat)
                return;
            Input::Feed({e.type == SDL_KEYDOWN ? Kind::KEY_DOWN : Kind::KEY_UP, 0, {}, KeyCode::ESCAPE});
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases that happen outside the window never arrive: let go of everything now.
                deferred_.clear();
                if (pinching_)
                    EndPinch();
                if (leftDown_) {
                    leftDown_ = false;
                    Feed(Kind::MOUSE_UP, 0, mouse_);
                    Feed(Kind::TOUCH_UP, 0, mouse_);
                }
            }
            return;
        default:
            return;
    }
}

// Puts the fingers down if needed and only collects the change, so three notches in one frame
// become a single move of 150 pixels. pinchAt_ stays fixed for the whole pinch.
void SdlInput::Pinch(float spreadChange) {
    if (!pinching_) {
        pinching_ = true;
        pinchBeganThisFrame_ = true;
        pinchAt_ = mouse_;
        pinchSpread_ = PINCH_START_SPREAD;
        Feed(Kind::TOUCH_DOWN, PINCH_FINGER, pinchAt_);
        Feed(Kind::TOUCH_DOWN, PINCH_FINGER + 1, pinchAt_ + Vector2{pinchSpread_, 0});
    }
    pendingSpread_ += spreadChange;
    wheelSinceTick_ = true;
}

void SdlInput::MovePinch() {
    // The spread stops at 1 pixel, so the second finger never crosses the first: from 4000, 80
    // notches down would reach 0 and give 1.
    pinchSpread_ = std::max(pinchSpread_ + pendingSpread_, 1.0f);
    pendingSpread_ = 0.0f;
    Feed(Kind::TOUCH_MOVE, PINCH_FINGER + 1, pinchAt_ + Vector2{pinchSpread_, 0});
}

// Shows any pending spread before lifting, so that no notch is lost. Call it only while pinching,
// as it feeds both releases unconditionally.
void SdlInput::EndPinch() {
    if (pendingSpread_ != 0.0f)
        MovePinch();
    pinching_ = false;
    pinchBeganThisFrame_ = false;
    Feed(Kind::TOUCH_UP, PINCH_FINGER, pinchAt_);
    Feed(Kind::TOUCH_UP, PINCH_FINGER + 1, pinchAt_ + Vector2{pinchSpread_, 0});
}

// For a notch and press in one frame, the first tick leaves the fingers down, the second moves and
// lifts them, the third passes without them and the fourth replays the press.
bool SdlInput::TickDeferred() {
    if (deferred_.empty())
        return false;
    if (pinching_) {
        if (pinchBeganThisFrame_)
            pinchBeganThisFrame_ = false;  // the fingers show down this frame
        else
            EndPinch();  // moved by the notch and lifted in one frame
        return true;
    }
    // One frame without the fingers, so that the press begins a touch of its own.
    if (++framesLifted_ < 2)
        return true;
    std::vector<SDL_Event> events = std::move(deferred_);
    // The queue must be empty before the replay, or Handle would put each mouse event straight
    // back. A replayed notch followed by a press may fill it again.
    deferred_.clear();
    for (const SDL_Event& e : events) Handle(e);
    return false;
}

void SdlInput::Tick(uint32_t nowMs) {
    if (TickDeferred())
        return;
    // The tick that ends the fingers' first frame only clears the flag; the pending spread moves
    // them on the next one.
    if (pinchBeganThisFrame_) {
        pinchBeganThisFrame_ = false;
    } else if (pendingSpread_ != 0.0f) {
        MovePinch();
    }
    // The release time runs from the last tick that saw a wheel step or gesture. The unsigned
    // subtraction stays right when the millisecond counter wraps.
    if (wheelSinceTick_) {
        wheelSinceTick_ = false;
        lastWheelMs_ = nowMs;
    } else if (pinching_ && pendingSpread_ == 0.0f && nowMs - lastWheelMs_ >= PINCH_RELEASE_MS) {
        EndPinch();
    }
}

}  // namespace engine
