/*
 * Turns pointer actions into input events, each followed by one engine frame. Everything ends in
 * Step, which counts frames against the budget and records what preceded each one.
 */
#include "game/autoplay/AutoplayFinger.h"

#include <stdexcept>
#include <string>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

namespace game {

using K = engine::InputEvent::Kind;

void AutoplayFinger::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Checked before the frame: a budget of 3 lets three frames run and throws on the fourth.
        if (frames_ >= budget_)
            throw std::runtime_error("the frame budget of " + std::to_string(budget_) +
                                     " frames ran out; raise it with --frames N");
        if (record_)
            record_->push_back(pending_);
        // Cleared once recorded, so later frames without an action are recorded as NONE.
        pending_ = {};
        engine_.Frame();
        ++frames_;
    }
}

void AutoplayFinger::Feed(FingerStep::Kind kind, engine::Vector2 at) {
    // Kept so that Release lifts the finger where it last was.
    at_ = at;
    pending_ = {kind, at};
    using S = FingerStep::Kind;
    engine::Input::Feed({kind == S::PRESS  ? K::MOUSE_DOWN
                         : kind == S::MOVE ? K::MOUSE_MOVE
                                           : K::MOUSE_UP,
                         0, at});
    Step();
}

void AutoplayFinger::Press(engine::Vector2 at) {
    Feed(FingerStep::Kind::PRESS, at);
}

void AutoplayFinger::MoveTo(engine::Vector2 to) {
    Feed(FingerStep::Kind::MOVE, to);
}

void AutoplayFinger::Release() {
    Feed(FingerStep::Kind::RELEASE, at_);
}

void AutoplayFinger::Tap(engine::Vector2 at) {
    Press(at);
    Release();
}

void AutoplayFinger::Drag(engine::Vector2 from, engine::Vector2 via, engine::Vector2 to, int steps) {
    Press(from);
    MoveTo(via);
    // Starts at 1 because `via` was already visited: 4 steps go to 0.25, 0.5, 0.75 and exactly
    // `to`.
    for (int i = 1; i <= steps; ++i)
        MoveTo(engine::Vector2::Lerp(via, to, static_cast<float>(i) / static_cast<float>(steps)));
    Release();
}

}  // namespace game
