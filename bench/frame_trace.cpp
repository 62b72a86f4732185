/*
 * Turns the game's per-frame trace into a schedule that a separate process can play back. Trace
 * lines become frames, a time window of them becomes a Replay with times counted from the window's
 * start, and that is written as text and read back. Both readers share one rectangle parser and
 * throw with file and line when a rectangle list is malformed.
 */
#include "bench/frame_trace.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace bench {

namespace {
// Expects a count, then x, y, width and height for each rectangle; `file` and `line` serve only
// the error text.
std::vector<TraceRect> ReadRects(std::istream& in, const std::filesystem::path& file, int line) {
    size_t count = 0;
    if (!(in >> count))
        throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": no rectangle count");
    std::vector<TraceRect> rects(count);
    for (TraceRect& r : rects) {
        if (!(in >> r.x >> r.y >> r.width >> r.height))
            throw std::runtime_error(file.string() + ":" + std::to_string(line) +
                                     ": a rectangle is cut short");
    }
    return rects;
}
}  // namespace

std::vector<TracedFrame> ReadFrameTrace(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(file.string() + ": no frame trace (was QV_FRAME_TRACE passed on?)");
    std::vector<TracedFrame> frames;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        std::istringstream line(text);
        TracedFrame f;
        // Read only to step over their columns; the values are dropped.
        int drawCalls = 0, stillEffects = 0, multisampled = 0;
        if (!(line >> f.time >> drawCalls >> f.picturesDrawn >> stillEffects >> multisampled))
            throw std::runtime_error(file.string() + ":" + std::to_string(number) +
                                     ": not a traced frame: " + text);
        f.redrawn = ReadRects(line, file, number);
        frames.push_back(std::move(f));
    }
    return frames;
}

Replay FramesBetween(const std::vector<TracedFrame>& trace, double from, double seconds) {
    Replay replay;
    replay.period = seconds;
    for (const TracedFrame& f : trace) {
        // Half-open, so adjacent windows never share a frame: with from 100 and seconds 10, a
        // frame at 100 becomes 0 and one at 110 is left out.
        if (f.time >= from && f.time < from + seconds) {
            replay.frames.push_back(f);
            replay.frames.back().time -= from;
        }
    }
    return replay;
}

Replay WholeScreens(Replay replay, int width, int height) {
    for (TracedFrame& f : replay.frames) f.redrawn = {{0, 0, width, height}};
    return replay;
}

void WriteReplay(const std::filesystem::path& file, const Replay& replay) {
    std::ofstream out(file);
    // 17 significant digits bring a double back exactly.
    out.precision(17);
    out << replay.period << '\n';
    for (const TracedFrame& f : replay.frames) {
        // picturesDrawn is not written, so it is 0 after ReadReplay.
        out << f.time << ' ' << f.redrawn.size();
        for (const TraceRect& r : f.redrawn)
            out << ' ' << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height;
        out << '\n';
    }
}

Replay ReadReplay(const std::filesystem::path& file) {
    std::ifstream in(file);
    Replay replay;
    // Also catches a file that did not open, since the first read then fails.
    if (!(in >> replay.period) || !(replay.period > 0))
        throw std::runtime_error(file.string() + ": a replay starts with its period in seconds");
    TracedFrame f;
    // Counts from 2 because the period takes the first line.
    for (int line = 2; in >> f.time; ++line) {
        f.redrawn = ReadRects(in, file, line);
        replay.frames.push_back(f);
    }
    return replay;
}

}  // namespace bench
