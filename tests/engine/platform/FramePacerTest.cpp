#include "engine/platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// A clock that moves only when the loop sleeps or swaps, and a swap that either returns at once
// or waits for the next refresh of a 60 Hz display.
class StubDisplay : public FrameDisplay {
public:
    double now = 100.0;
    bool visible = true;
    bool swapBlocks = false;
    bool vsync = false;
    int swaps = 0;
    std::vector<double> sleeps;  // how long each sleep lasted

    double Now() override { return now; }
    void SleepUntil(double time) override {
        ASSERT_GT(time, now) << "a sleep must end in the future";
        sleeps.push_back(time - now);
        now = time;
    }
    double RefreshRate() override { return 60.0; }
    bool Visible() override { return visible; }
    void SetVsync(bool on) override { vsync = on; }
    void FinishDrawing() override {}
    void Swap() override {
        ++swaps;
        if (swapBlocks && vsync)
            now = (std::floor(now * 60.0) + 1.0) / 60.0;  // up to the next refresh
        else
            now += 0.0002;
    }
};

// One frame as the platform runs it: 1 ms of logic, a present when the window can be seen (every
// frame here: the picture changes all the time), then the wait.
void RunFrames(FramePacer& pacer, StubDisplay& display, int target, int frames, bool present = true) {
    for (int i = 0; i < frames; ++i) {
        display.now += 0.001;
        if (present && pacer.CanPresent())
            pacer.Present(target);
        pacer.Wait(target);
    }
}

TEST(FramePacerTest, UncappedLoopWithASwapThatReturnsAtOnceSleepsToTheRefreshRate) {
    StubDisplay display;
    FramePacer pacer(display);
    RunFrames(pacer, display, -1, FramePacer::PROBE_SWAPS);
    EXPECT_EQ(pacer.swapMode(), FramePacer::SwapMode::RETURNS_AT_ONCE);
    EXPECT_FALSE(display.vsync) << "vsync goes off once the swap is seen not to wait";

    double start = display.now;
    display.sleeps.clear();
    RunFrames(pacer, display, -1, 60);
    EXPECT_EQ(display.sleeps.size(), 60u) << "every frame sleeps";
    EXPECT_NEAR(display.now - start, 1.0, 1e-6) << "60 frames take a second at 60 Hz";
    EXPECT_EQ(display.swaps, FramePacer::PROBE_SWAPS + 60);
}

TEST(FramePacerTest, UncappedLoopWithABlockingSwapWaitsOnTheSwapAndSleepsWhenNothingIsPresented) {
    StubDisplay display;
    display.swapBlocks = true;
    FramePacer pacer(display);
    RunFrames(pacer, display, -1, FramePacer::PROBE_SWAPS);
    EXPECT_EQ(pacer.swapMode(), FramePacer::SwapMode::BLOCKS);
    EXPECT_TRUE(display.vsync);

    double start = display.now;
    display.sleeps.clear();
    RunFrames(pacer, display, -1, 60);
    EXPECT_TRUE(display.sleeps.empty()) << "the swap paces presented frames; a sleep would halve the rate";
    EXPECT_NEAR(display.now - start, 1.0, 0.02);

    // A waiting scene presents nothing: the timer keeps the refresh rate.
    start = display.now;
    RunFrames(pacer, display, -1, 30, false);
    EXPECT_EQ(display.sleeps.size(), 30u);
    EXPECT_NEAR(display.now - start, 0.5, 1e-6);
}

TEST(FramePacerTest, ASetRateIsKeptByTheTimerWithVsyncOff) {
    for (bool blocks : {false, true}) {
        StubDisplay display;
        display.swapBlocks = blocks;
        FramePacer pacer(display);
        RunFrames(pacer, display, 30, 30);
        EXPECT_FALSE(display.vsync);
        EXPECT_EQ(display.sleeps.size(), 30u);
        // The schedule starts at the first frame's wait, after its logic and swap.
        EXPECT_NEAR(display.now - 100.0, 1.0, 0.0015) << "blocking swap " << blocks;
    }
}

TEST(FramePacerTest, AHiddenWindowPresentsNothingAndRunsAtTheSetRateOrTheRefreshRate) {
    struct Case {
        int target;
        double secondsFor30Frames;
    };
    for (Case c : {Case{30, 1.0}, Case{-1, 0.5}}) {
        StubDisplay display;
        display.visible = false;
        display.swapBlocks = true;  // a hidden window's swap would not block: nothing may rely on it
        FramePacer pacer(display);
        RunFrames(pacer, display, c.target, 30);
        EXPECT_EQ(display.swaps, 0);
        EXPECT_EQ(display.sleeps.size(), 30u);
        EXPECT_NEAR(display.now - 100.0, c.secondsFor30Frames, 0.0015) << "target " << c.target;
    }
}

TEST(FramePacerTest, ALateFrameMovesTheScheduleInsteadOfABurst) {
    StubDisplay display;
    FramePacer pacer(display);
    RunFrames(pacer, display, 30, 3);
    display.now += 0.5;  // a stall
    display.sleeps.clear();
    RunFrames(pacer, display, 30, 3);
    ASSERT_EQ(display.sleeps.size(), 3u);
    for (double s : display.sleeps) EXPECT_GT(s, 1.0 / 30 - 0.0015);
}

}  // namespace
}  // namespace engine
