#pragma once

#include "engine/core/math/Vector2.h"

namespace engine {
class Engine;
}

namespace game {

// The mouse of the autoplay: each pointer action is fed to the input and followed by one frame of
// the real frame loop, as a player's hand would be. A run has a frame budget so that a stage that
// never ends fails instead of hanging.
class AutoplayFinger {
public:
    AutoplayFinger(engine::Engine& engine, int frameBudget) : engine_(engine), budget_(frameBudget) {}

    // Throws std::runtime_error when the frame budget is spent.
    void Step(int frames = 1);
    void Press(engine::Vector2 at);
    void MoveTo(engine::Vector2 to);
    void Release();
    void Tap(engine::Vector2 at);
    // Press at `from`, then `steps` even moves from `via` to `to`, then release. A first move to
    // `via` lets a drag begin (past the drag threshold) at a known point.
    void Drag(engine::Vector2 from, engine::Vector2 via, engine::Vector2 to, int steps);

    int frames() const { return frames_; }

private:
    engine::Engine& engine_;
    int budget_;
    int frames_ = 0;
    engine::Vector2 at_;
};

}  // namespace game
