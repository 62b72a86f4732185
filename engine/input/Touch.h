#pragma once

#include "engine/core/math/Vector2.h"

namespace engine {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

// One finger on the screen during the current frame.
struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin at the lower left
    Vector2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::BEGAN;
};

}  // namespace engine
