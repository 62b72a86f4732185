#pragma once

#include <filesystem>

#include "bench/frame_trace.h"

namespace bench {

// The bare SDL2 + OpenGL 3.3 loops idle_cpu compares the game with, in a 540 x 960 window titled
// "bare", written directly against SDL and GL with nothing of the engine's renderer. Each prints
// "first_frame" once its first frame is presented and runs until it is asked to quit (SIGTERM).
enum class BareLoop {
    CLEAR,  // clear and swap, `fps` frames a second
    QUADS,  // clear, then `quads` textured quads in one batched draw, `fps` frames a second
    // The box drawing in `drawing` (the game's own vertices, batches, fog and anti-aliasing) drawn
    // into its box of the window `fps` times a second, its vertices uploaded each frame; with more
    // than one sample through a multisample target of the box's size resolved into the window.
    BOX,
    // The frames of `replay`, repeated every period from the first frame: at each, a full-screen
    // textured pass in each of its rectangles, then a swap. In between it polls `fps` times a second.
    REPLAY,
};

struct BareLoopDesc {
    BareLoop loop = BareLoop::CLEAR;
    int quads = 0;
    int fps = 30;
    std::filesystem::path drawing;
    std::filesystem::path replay;
};

int RunBareLoop(const BareLoopDesc& desc);

}  // namespace bench
