#pragma once

#include <vector>

namespace engine {

// What the pacer needs from the window and the clock; the desktop platform gives the real ones,
// tests give stubs.
class FrameDisplay {
public:
    virtual ~FrameDisplay() = default;
    virtual double Now() = 0;  // seconds, monotonic
    virtual void SleepUntil(double time) = 0;
    // The display's refresh rate in Hz, or 0 when it is not known.
    virtual double RefreshRate() = 0;
    // False while the window is hidden or minimised: nobody would see a presented frame.
    virtual bool Visible() = 0;
    virtual void SetVsync(bool on) = 0;
    // Waits for the frame's drawing to end, so a timed swap measures only the wait for the display.
    virtual void FinishDrawing() = 0;
    virtual void Swap() = 0;
};

// Presents frames and starts them at a steady rate without ever spinning. A set rate is kept by
// sleeping until each frame's deadline. Without one, the loop follows the display's refresh: by
// waiting on the swap where the first presented frames show that a swap with vsync blocks, and by
// the timer where it returns at once (no vsync, as under Xvfb, or a minimised window). Frames
// that present nothing (the picture did not change, the window is hidden) are always timed. A
// frame that ran late moves the schedule instead of being followed by a burst of short frames.
class FramePacer {
public:
    static constexpr double FALLBACK_REFRESH_HZ = 60.0;
    static constexpr int PROBE_SWAPS = 6;
    // A swap waited for the display when it took at least this part of a refresh period.
    static constexpr double BLOCKING_SWAP_SHARE = 0.25;

    enum class SwapMode { PROBING, BLOCKS, RETURNS_AT_ONCE };

    explicit FramePacer(FrameDisplay& display) : display_(display) {}

    bool CanPresent() { return display_.Visible(); }
    // Hands the drawn frame to the display; `framesPerSecond` as for Wait.
    void Present(int framesPerSecond);
    // Sleeps until the next frame is due at `framesPerSecond`, or at the display's refresh rate
    // when it is <= 0 (no cap).
    void Wait(int framesPerSecond);

    SwapMode swapMode() const { return mode_; }

private:
    double RefreshPeriod();
    bool UseVsync(int framesPerSecond) const {
        return framesPerSecond <= 0 && mode_ != SwapMode::RETURNS_AT_ONCE;
    }

    FrameDisplay& display_;
    SwapMode mode_ = SwapMode::PROBING;
    std::vector<double> probeSwaps_;
    bool vsync_ = false;
    bool vsyncKnown_ = false;
    bool swapWaited_ = false;  // this frame's swap already waited for the display
    double next_ = 0.0;
    double period_ = 0.0;
};

}  // namespace engine
