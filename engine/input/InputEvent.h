#pragma once

#include "engine/core/math/Vector2.h"

namespace engine {

// Keys the game reads. The platform maps the Android back button and the desktop Escape key to ESCAPE.
enum class KeyCode { ESCAPE };

// One thing the platform saw, queued by Input::Feed and applied at the next Input::BeginFrame.
// Positions are screen pixels with the origin at the lower left and y up; the platform flips its own
// y-down coordinates before feeding. Mouse events must not be synthesised from touches (SDL does
// that unless told not to): the UI would see every finger twice.
struct InputEvent {
    enum class Kind {
        TOUCH_DOWN,
        TOUCH_MOVE,
        TOUCH_UP,
        TOUCH_CANCEL,
        MOUSE_DOWN,
        MOUSE_UP,
        MOUSE_MOVE,
        SCROLL,
        KEY_DOWN,
        KEY_UP
    };

    Kind kind = Kind::MOUSE_MOVE;
    int id = 0;        // finger id for touches, button (0 left, 1 right, 2 middle) for the mouse
    Vector2 position;  // touches and the mouse; for SCROLL the wheel delta
    KeyCode key = KeyCode::ESCAPE;
};

}  // namespace engine
