#pragma once

#include "engine/platform/Platform.h"

namespace engine {

// No window, no device: a manual clock that moves a fixed step each frame, so runs are
// deterministic. Tests may also move the clock themselves between frames.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(double secondsPerFrame = 1.0 / 60.0) : frameSeconds(secondsPerFrame) {}

    double Now() override { return now_; }
    void PollEvents() override { now_ += frameSeconds; }
    void Advance(double seconds) { now_ += seconds; }

    double frameSeconds;

private:
    double now_ = 0.0;
};

}  // namespace engine
