#pragma once

#include <vector>

#include "engine/core/math/Vector2.h"

namespace engine {
class Engine;
}

namespace game {

// What the finger did before one frame (NONE: the frame ran with no pointer action).
struct FingerStep {
    enum class Kind { NONE, PRESS, MOVE, RELEASE };
    Kind kind = Kind::NONE;
    engine::Vector2 at;  // screen pixels, origin at the lower left
};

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
    // Appends every frame from now on to `steps`, so another input (a browser) can replay them.
    void RecordInto(std::vector<FingerStep>* steps) { record_ = steps; }

private:
    void Feed(FingerStep::Kind kind, engine::Vector2 at);

    engine::Engine& engine_;
    int budget_;
    int frames_ = 0;
    engine::Vector2 at_;
    std::vector<FingerStep>* record_ = nullptr;
    FingerStep pending_;
};

}  // namespace game
