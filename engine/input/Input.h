#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

// The input state of the current frame, as mainstream engines show it: touches, a mouse-style
// pointer and keys. The platform (and tests) queue what they saw with Feed; the frame loop calls
// BeginFrame at the input phase, which applies the queue. Every "just" state (a touch BEGAN or
// ENDED, a button or key down or up this frame) lasts exactly one frame: when an event would end
// such a state in the frame it began (a tap shorter than a frame), it and the later events of the
// same finger, mouse or key wait for the next frame, so nothing is lost.
class Input {
public:
    // Facts the platform sets once.
    static inline bool touchSupported = false;
    static inline bool mousePresent = true;

    static void Feed(const InputEvent& event);
    static void BeginFrame();
    // Forgets every touch, button, key and queued event (tests, focus loss).
    static void Reset();

    // Touches in the order their fingers went down.
    static int touchCount();
    static const Touch& GetTouch(int index);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
};

}  // namespace engine
