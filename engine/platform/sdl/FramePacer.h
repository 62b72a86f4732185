#pragma once

#include <chrono>

namespace engine {

// Starts frames at a steady rate by sleeping until each frame's deadline. A frame that ran late
// moves the schedule instead of being followed by a burst of short frames.
class FramePacer {
public:
    // Sleeps until the next frame is due at `framesPerSecond`; returns at once when it is <= 0.
    void Wait(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point next_{};
    int rate_ = 0;
};

}  // namespace engine
