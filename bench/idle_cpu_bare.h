#pragma once

namespace bench {

// The bare SDL2 + OpenGL 3.3 loops idle_cpu compares the game with, at `fps` frames a second in a
// 540 x 960 window titled "bare", written directly against SDL and GL with nothing of the engine's
// renderer. Each prints "first_frame" once its first frame is presented and runs until it is asked
// to quit (SIGTERM):
enum class BareLoop {
    CLEAR,  // clear and swap every frame
    QUADS,  // clear, then `quads` textured quads in one batched draw, every frame
    FLOOR,  // draw once, then only poll events: the least a running window costs
};

int RunBareLoop(BareLoop loop, int quads, int fps);

}  // namespace bench
