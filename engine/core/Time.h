#pragma once

#include <cstdint>

namespace engine {

// Frame timing, written by the frame loop at the start of each frame.
struct Time {
    static inline double time = 0.0;       // game time in seconds, scaled by timeScale
    static inline float deltaTime = 0.0f;  // game time since the last frame (fixedDeltaTime in FixedUpdate)
    static inline double unscaledTime = 0.0;
    static inline float unscaledDeltaTime = 0.0f;
    static inline double fixedTime = 0.0;
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;  // a long stall counts as this much game time
    static inline float timeScale = 1.0f;
    static inline int64_t frameCount = 0;
    static inline double realtimeSinceStartup = 0.0;

    static void Reset();
};

}  // namespace engine
