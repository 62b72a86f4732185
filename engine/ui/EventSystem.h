#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Turns the frame's input into pointer events on UI objects. Process runs at the UI-events phase,
// after Input::BeginFrame and before any Update. Each finger is a pointer (its finger id); without
// touches the mouse's left button is pointer -1.
//
// Per pointer and frame: a press sends enter (to the hit object and the ancestors it newly enters),
// then down (bubbling to the first ancestor with a down handler); the object that took the press is
// the down handler, else the click handler above the hit. Moving sends exit/enter as the object under
// the pointer changes, and once the pointer has moved pixelDragThreshold pixels from the press, begin
// drag and then drag to the first drag handler above the pressed object; a drag taken by another
// object than the pressed one sends that one its up and cancels the click. A release sends up to
// the pressed object, click if it is released over the same object, end drag, and for touches exit.
// Handlers may destroy any object, this one included; exceptions are logged and dispatch goes on.
class EventSystem {
public:
    static EventSystem& Get();

    int pixelDragThreshold = 10;

    void Process();
    // Whether the pointer (the mouse by default) is over a UI raycast target.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::MOUSE_POINTER_ID) const;
    // Forgets every pointer without sending events (tests, scene teardown).
    void Reset();

private:
    void ProcessTouches();
    void ProcessMouse();
    void ReleaseStaleTouches();
    void Raycast(PointerEventData& data) const;
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);

    // What the mouse's last raycast depended on: a still pointer over an unchanged UI hits the same.
    struct MouseRaycastKey {
        Vector2 position;
        int screenWidth = 0, screenHeight = 0;
        uint64_t changes = 0;  // ChangeTracker's count
        uint64_t targets = 0;  // which graphics take rays and which canvases are on
        bool operator==(const MouseRaycastKey&) const = default;
    };

    std::map<int, PointerEventData> pointers_;
    bool mouseSeen_ = false;
    std::optional<MouseRaycastKey> lastMouseRaycast_;
};

}  // namespace engine
