/*
 * Turns each pointer action into one Input event and runs a frame at once, so its UI events are
 * dispatched before the call returns.
 */
#include "tests/engine/ui/UIPointer.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine::testing {

using K = InputEvent::Kind;

void UIPointer::Frame() {
    Input::BeginFrame();
    EventSystem::Get().Process();
}

void UIPointer::Press(Vector2 at) {
    position_ = at;
    Input::Feed({mouse() ? K::MOUSE_DOWN : K::TOUCH_DOWN, mouse() ? 0 : id_, at});
    Frame();
}

void UIPointer::MoveTo(Vector2 to) {
    position_ = to;
    Input::Feed({mouse() ? K::MOUSE_MOVE : K::TOUCH_MOVE, mouse() ? 0 : id_, to});
    Frame();
}

void UIPointer::Release() {
    // Lifts where the pointer last was.
    Input::Feed({mouse() ? K::MOUSE_UP : K::TOUCH_UP, mouse() ? 0 : id_, position_});
    Frame();
}

void UIPointer::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    // Starts at 1, as Press already covered `from`; the last step lands on `to`.
    for (int i = 1; i <= steps; ++i)
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Release();
}

}  // namespace engine::testing
