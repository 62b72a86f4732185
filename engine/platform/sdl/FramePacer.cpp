#include "engine/platform/sdl/FramePacer.h"

#include <algorithm>

namespace engine {

double FramePacer::RefreshPeriod() {
    double hz = display_.RefreshRate();
    return 1.0 / (hz > 0.0 ? hz : FALLBACK_REFRESH_HZ);
}

void FramePacer::Present(int framesPerSecond) {
    bool vsync = UseVsync(framesPerSecond);
    if (!vsyncKnown_ || vsync != vsync_) {
        display_.SetVsync(vsync);
        vsync_ = vsync;
        vsyncKnown_ = true;
    }
    bool probing = vsync && mode_ == SwapMode::PROBING;
    if (probing)
        display_.FinishDrawing();
    double before = display_.Now();
    display_.Swap();
    double took = display_.Now() - before;
    double blocking = BLOCKING_SWAP_SHARE * RefreshPeriod();
    // Judged frame by frame too: a window that gets minimised stops blocking at once.
    swapWaited_ = vsync && took >= blocking;
    if (!probing)
        return;
    probeSwaps_.push_back(took);
    if (probeSwaps_.size() < PROBE_SWAPS)
        return;
    std::nth_element(probeSwaps_.begin(), probeSwaps_.begin() + PROBE_SWAPS / 2, probeSwaps_.end());
    mode_ = probeSwaps_[PROBE_SWAPS / 2] >= blocking ? SwapMode::BLOCKS : SwapMode::RETURNS_AT_ONCE;
    probeSwaps_.clear();
    if (mode_ == SwapMode::RETURNS_AT_ONCE) {
        display_.SetVsync(false);
        vsync_ = false;
    }
}

void FramePacer::Wait(int framesPerSecond) {
    double now = display_.Now();
    double period = framesPerSecond > 0 ? 1.0 / framesPerSecond : RefreshPeriod();
    if (swapWaited_) {
        // The swap returned at a refresh: the next frame is due a period after it.
        swapWaited_ = false;
        next_ = now;
        period_ = period;
        return;
    }
    if (period != period_ || next_ + period < now) {
        next_ = now;  // new target or a stall: start the schedule again from here
        period_ = period;
    }
    next_ += period;
    if (next_ > now)
        display_.SleepUntil(next_);
}

}  // namespace engine
