#pragma once

#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

// No window, no device: a manual clock that moves a fixed step each frame, so runs are
// deterministic. Tests may also move the clock themselves between frames. Sound is mixed as a
// device would take it, a frame's worth at a time, and dropped.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(double secondsPerFrame = 1.0 / 60.0) : frameSeconds(secondsPerFrame) {}

    double Now() override { return now_; }
    void PollEvents() override { now_ += frameSeconds; }
    void Render() override;
    void Advance(double seconds) { now_ += seconds; }

    double frameSeconds;

private:
    double now_ = 0.0;
    double mixedUntil_ = 0.0;
    std::vector<float> scratch_;
};

}  // namespace engine
