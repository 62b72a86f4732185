#pragma once

#include <filesystem>
#include <vector>

namespace bench {

// A rectangle of the frame in pixels from its lower left.
struct TraceRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// One frame the game presented: when (its Now(), the system's monotonic clock) and what it drew.
struct TracedFrame {
    double time = 0;
    int picturesDrawn = 0;  // cameras drawn offscreen
    std::vector<TraceRect> redrawn;
};

// Reads the trace quadview writes with QV_FRAME_TRACE=FILE (see SdlPlatformDesc::frameTraceFile).
std::vector<TracedFrame> ReadFrameTrace(const std::filesystem::path& file);

// The frames presented in [from, from + seconds), their times made offsets from `from`: a schedule
// a reference loop repeats every `seconds`.
struct Replay {
    double period = 0;
    std::vector<TracedFrame> frames;
};
Replay FramesBetween(const std::vector<TracedFrame>& trace, double from, double seconds);
// The same frames, each redrawing all of a `width` x `height` screen.
Replay WholeScreens(Replay replay, int width, int height);

void WriteReplay(const std::filesystem::path& file, const Replay& replay);
Replay ReadReplay(const std::filesystem::path& file);

}  // namespace bench
