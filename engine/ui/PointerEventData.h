#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class Graphic;

// The topmost graphic under a pointer.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;
};

// One pointer (a finger, or the mouse) as the event system tracks it from press to release; handed
// to every pointer handler. Positions are screen pixels, origin at the lower left.
struct PointerEventData {
    enum class InputButton { LEFT, RIGHT, MIDDLE };
    static constexpr int MOUSE_POINTER_ID = -1;

    int pointerId = MOUSE_POINTER_ID;  // the finger id for touches
    InputButton button = InputButton::LEFT;
    Vector2 position;
    Vector2 delta;          // movement since the last frame
    Vector2 pressPosition;  // where the current press began

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // the object the pointer is over (that received the enter)
    Ref<GameObject> pointerPress;     // the object that took the press (down handler, else click handler)
    Ref<GameObject> rawPointerPress;  // the object hit by the press, handler or not
    Ref<GameObject> pointerDrag;      // the object that takes drags of this press
    std::vector<Ref<GameObject>> hovered;  // pointerEnter and the ancestors it entered

    bool eligibleForClick = false;
    bool dragging = false;
    // Drags begin only after the pointer moved the event system's threshold; a handler may clear it
    // in OnInitializePotentialDrag to drag at once (sliders do).
    bool useDragThreshold = true;
    // A handler may mark the event as handled; cleared before each event.
    bool used = false;

    void Use() { used = true; }
};

}  // namespace engine
