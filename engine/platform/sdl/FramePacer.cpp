#include "engine/platform/sdl/FramePacer.h"

#include <thread>

namespace engine {

void FramePacer::Wait(int framesPerSecond) {
    Clock::time_point now = Clock::now();
    if (framesPerSecond <= 0) {
        rate_ = 0;
        return;
    }
    auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    if (framesPerSecond != rate_ || next_ + period < now) {
        next_ = now;  // new target or a stall: start the schedule again from here
        rate_ = framesPerSecond;
    }
    next_ += period;
    if (next_ > now)
        std::this_thread::sleep_until(next_);
}

}  // namespace engine
