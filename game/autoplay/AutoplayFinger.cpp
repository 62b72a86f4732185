#include "game/autoplay/AutoplayFinger.h"

#include <stdexcept>
#include <string>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

namespace game {

using K = engine::InputEvent::Kind;

void AutoplayFinger::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (frames_ >= budget_)
            throw std::runtime_error("the frame budget of " + std::to_string(budget_) +
                                     " frames ran out; raise it with --frames N");
        engine_.Frame();
        ++frames_;
    }
}

void AutoplayFinger::Press(engine::Vector2 at) {
    at_ = at;
    engine::Input::Feed({K::MOUSE_DOWN, 0, at});
    Step();
}

void AutoplayFinger::MoveTo(engine::Vector2 to) {
    at_ = to;
    engine::Input::Feed({K::MOUSE_MOVE, 0, to});
    Step();
}

void AutoplayFinger::Release() {
    engine::Input::Feed({K::MOUSE_UP, 0, at_});
    Step();
}

void AutoplayFinger::Tap(engine::Vector2 at) {
    Press(at);
    Release();
}

void AutoplayFinger::Drag(engine::Vector2 from, engine::Vector2 via, engine::Vector2 to, int steps) {
    Press(from);
    MoveTo(via);
    for (int i = 1; i <= steps; ++i)
        MoveTo(engine::Vector2::Lerp(via, to, static_cast<float>(i) / static_cast<float>(steps)));
    Release();
}

}  // namespace game
