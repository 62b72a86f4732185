/*
 * Turns queued platform events into one steady picture of touches, mouse and keys per frame. Feed
 * only appends to the queue; BeginFrame clears what lasted one frame and then applies the queue in
 * order, and the getters read that result until the next BeginFrame. Apply answers false for an
 * event that would hide a change this frame still has to show, and BeginFrame queues it again. All
 * of this works on the single State behind S().
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int MOUSE_BUTTONS = 3;
// Key values index the array without a range check, so this must stay above the largest KeyCode;
// ESCAPE is 0, so 1 is enough.
constexpr int KEYS = 1;

// A button or key: held, and whether it went down or up this frame.
struct SwitchState {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct State {
    std::vector<InputEvent> queue;
    std::vector<Touch> touches;
    std::array<SwitchState, MOUSE_BUTTONS> mouseButtons;
    std::array<SwitchState, KEYS> keys;
    Vector2 mousePosition;
    Vector2 scrollDelta;
};

State& S() {
    static State state;
    return state;
}

// Events of one source keep their order: once one waits for the next frame, so do the rest.
using Source = std::pair<int, int>;
// The first number keeps finger 0, the mouse and key 0 apart. Mouse buttons, moves and scrolling
// share {1, 0}, so a waiting release also holds back the moves fed after it.
Source SourceOf(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::TOUCH_DOWN:
        case InputEvent::Kind::TOUCH_MOVE:
        case InputEvent::Kind::TOUCH_UP:
        case InputEvent::Kind::TOUCH_CANCEL:
            return {0, e.id};
        case InputEvent::Kind::KEY_DOWN:
        case InputEvent::Kind::KEY_UP:
            return {2, static_cast<int>(e.key)};
        default:
            return {1, 0};
    }
}

// The pointer lasts only until the touch list next grows or shrinks.
Touch* FindTouch(int fingerId) {
    for (auto& t : S().touches) {
        if (t.fingerId == fingerId)
            return &t;
    }
    return nullptr;
}

bool Ended(const Touch& t) {
    return t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED;
}

void MoveTouch(Touch& t, Vector2 to) {
    // Adds up the moves of a frame, so it must run before the position changes: 0 to 3 to 5 gives
    // 3 + 2 = 5.
    t.deltaPosition += to - t.position;
    t.position = to;
}

// Applies a switch change; false when it must wait because the switch already changed this frame.
bool ApplySwitch(SwitchState& s, bool pressed) {
    // With a press and a release in one queue, the press sets down and the release stops here;
    // next frame down is cleared and the release sets up.
    if (s.down || s.up)
        return false;
    if (pressed == s.held)
        return true;  // a repeat or a release without a press: nothing changes
    s.held = pressed;
    (pressed ? s.down : s.up) = true;
    return true;
}

SwitchState* MouseButton(int button) {
    // An unknown button gives null, which Apply takes as nothing to do and the getters as not
    // pressed.
    return button >= 0 && button < MOUSE_BUTTONS ? &S().mouseButtons[static_cast<size_t>(button)] : nullptr;
}

// False when the event must wait for the next frame.
bool Apply(const InputEvent& e) {
    State& s = S();
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::TOUCH_DOWN: {
            Touch* t = FindTouch(e.id);
            if (!t) {
                s.touches.push_back(Touch{e.id, e.position, {}, TouchPhase::BEGAN});
                return true;
            }
            // The finger came back in the frame its last touch ended. Waiting lets BeginFrame
            // erase the old touch first, so this one starts as a new BEGAN.
            if (Ended(*t))
                return false;
            MoveTouch(*t, e.position);  // a repeated down of a held finger is a move
            return true;
        }
        case K::TOUCH_MOVE: {
            Touch* t = FindTouch(e.id);
            if (!t || Ended(*t))
                return true;  // a stray move of no finger on the screen
            MoveTouch(*t, e.position);
            // A touch that began this frame stays BEGAN even when it moves, or its start would
            // never be seen.
            if (t->phase != TouchPhase::BEGAN)
                t->phase = TouchPhase::MOVED;
            return true;
        }
        case K::TOUCH_UP:
        case K::TOUCH_CANCEL: {
            Touch* t = FindTouch(e.id);
            if (!t || Ended(*t))
                return true;
            // A tap within one frame shows BEGAN now; the lift is applied next frame, when
            // BeginFrame has set the phase to STATIONARY.
            if (t->phase == TouchPhase::BEGAN)
                return false;
            MoveTouch(*t, e.position);
            t->phase = e.kind == K::TOUCH_UP ? TouchPhase::ENDED : TouchPhase::CANCELED;
            return true;
        }
        case K::MOUSE_DOWN:
        case K::MOUSE_UP: {
            SwitchState* b = MouseButton(e.id);
            if (!b)
                return true;
            // The position is taken only once the switch accepts the change, since a refused event
            // is applied again next frame.
            if (!ApplySwitch(*b, e.kind == K::MOUSE_DOWN))
                return false;
            s.mousePosition = e.position;
            return true;
        }
        case K::MOUSE_MOVE:
            s.mousePosition = e.position;
            return true;
        case K::SCROLL:
            s.scrollDelta += e.position;
            return true;
        case K::KEY_DOWN:
        case K::KEY_UP:
            return ApplySwitch(s.keys[static_cast<size_t>(e.key)], e.kind == K::KEY_DOWN);
    }
    return true;
}

void SettleSwitches(auto& switches) {
    for (auto& sw : switches) sw.down = sw.up = false;
}

}  // namespace

void Input::Feed(const InputEvent& event) {
    S().queue.push_back(event);
}

void Input::BeginFrame() {
    State& s = S();
    // Ended touches stay listed for the frame that shows them and go here, before the queue is
    // applied, so that a reused finger id finds no old entry.
    std::erase_if(s.touches, Ended);
    for (auto& t : s.touches) {
        t.phase = TouchPhase::STATIONARY;
        t.deltaPosition = {};
    }
    SettleSwitches(s.mouseButtons);
    SettleSwitches(s.keys);
    s.scrollDelta = {};

    // The loop below puts waiting events back into s.queue, so it must walk a separate list;
    // clear() gives the moved-from vector a known empty state.
    std::vector<InputEvent> events = std::move(s.queue);
    s.queue.clear();
    std::set<Source> waiting;
    for (const auto& e : events) {
        Source source = SourceOf(e);
        // Once a source waits, its later events skip Apply and keep their order. The set is new
        // each frame, so the source is tried again next time.
        if (waiting.contains(source) || !Apply(e)) {
            waiting.insert(source);
            s.queue.push_back(e);
        }
    }
}

void Input::Reset() {
    // Held buttons and touches vanish without an up or ENDED frame.
    S() = State{};
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

// The reference is into the live list, so it must not be kept past the next BeginFrame or Reset.
const Touch& Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        throw std::out_of_range("Input::GetTouch(" + std::to_string(index) + "): there are " +
                                std::to_string(touchCount()) + " touches; check Input::touchCount() first");
    }
    return S().touches[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    const SwitchState* b = MouseButton(button);
    return b && b->held;
}
bool Input::GetMouseButtonDown(int button) {
    const SwitchState* b = MouseButton(button);
    return b && b->down;
}
bool Input::GetMouseButtonUp(int button) {
    const SwitchState* b = MouseButton(button);
    return b && b->up;
}
Vector2 Input::mousePosition() {
    return S().mousePosition;
}
Vector2 Input::mouseScrollDelta() {
    return S().scrollDelta;
}

bool Input::GetKey(KeyCode key) {
    return S().keys[static_cast<size_t>(key)].held;
}
bool Input::GetKeyDown(KeyCode key) {
    return S().keys[static_cast<size_t>(key)].down;
}
bool Input::GetKeyUp(KeyCode key) {
    return S().keys[static_cast<size_t>(key)].up;
}

}  // namespace engine
