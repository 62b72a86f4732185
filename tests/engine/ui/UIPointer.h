#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine::testing {

// Drives the UI as the platform does: each action feeds Input, then runs one frame's input phase
// and UI-events phase (Input::BeginFrame + EventSystem::Process). The mouse is pointer -1; any other
// id is a finger.
//   UIPointer finger(0);
//   finger.Press({100, 200});
//   finger.MoveTo({100, 260});
//   finger.Release();
class UIPointer {
public:
    explicit UIPointer(int pointerId = PointerEventData::MOUSE_POINTER_ID) : id_(pointerId) {}

    void Press(Vector2 at);
    void MoveTo(Vector2 to);
    void Release();
    void Tap(Vector2 at) {
        Press(at);
        Release();
    }
    // Press, `steps` even moves to `to`, release.
    void Drag(Vector2 from, Vector2 to, int steps);

    // One frame with no new input.
    static void Frame();

private:
    bool mouse() const { return id_ == PointerEventData::MOUSE_POINTER_ID; }

    int id_;
    Vector2 position_;
};

}  // namespace engine::testing
