/*
 * Turns touches, or the mouse when there are none, into enter, down, drag, up, click and exit
 * calls on UI objects. Each frame canvases are laid out first, then vanished fingers are released,
 * and then each current pointer is raycast and passed through press, hover and drag handling in
 * that order. What a pointer pressed, drags and hovers is kept in its PointerEventData between
 * frames. Handlers are looked up by interface on an object's components, and events bubble by
 * searching up the parents.
 */
#include "engine/ui/EventSystem.h"

#include <set>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

template <typename H>
H* HandlerOf(Component* c) {
    // A disabled or inactive behaviour counts as no handler, so an event bubbles past it to an
    // ancestor.
    auto* b = dynamic_cast<Behaviour*>(c);
    return b && b->alive() && b->isActiveAndEnabled() ? dynamic_cast<H*>(c) : nullptr;
}

template <typename H>
bool HasHandler(const GameObject* go) {
    for (const auto& c : go->components()) {
        if (HandlerOf<H>(c.get()))
            return true;
    }
    return false;
}

// The object itself or its first ancestor with a handler of kind H.
template <typename H>
GameObject* EventHandler(GameObject* go) {
    for (; go && go->alive();
         go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
        if (HasHandler<H>(go))
            return go;
    }
    return nullptr;
}

// Calls the method on every handler of kind H on the object; true if it had any.
template <typename H>
bool Execute(GameObject* go, PointerEventData& data, std::string_view name,
             void (H::*method)(PointerEventData&)) {
    // An earlier handler in the same press or release may have destroyed the target.
    if (!go || !go->alive())
        return false;
    // A handler may add components: walk a copy, and skip any that are gone by their turn.
    std::vector<Component*> components;
    for (const auto& c : go->components()) components.push_back(c.get());
    bool any = false;
    for (Component* c : components) {
        H* h = HandlerOf<H>(c);
        if (!h)
            continue;
        any = true;
        // Cleared for each handler, so one handler's mark does not reach the next.
        data.used = false;
        World::Guarded(c, name, [&] { (h->*method)(data); });
    }
    return any;
}

GameObject* ParentOf(GameObject* go) {
    Transform* p = go && go->alive() ? go->transform()->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

GameObject* CommonRoot(GameObject* a, GameObject* b) {
    std::set<GameObject*> aChain;
    // Both objects count as part of their own chains: if a is an ancestor of b, the result is a.
    for (GameObject* t = a; t; t = ParentOf(t)) aChain.insert(t);
    for (GameObject* t = b; t; t = ParentOf(t)) {
        if (aChain.contains(t))
            return t;
    }
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::Get() {
    static EventSystem system;
    return system;
}

void EventSystem::Reset() {
    pointers_.clear();
    // The next mouse frame then reports a zero delta instead of a jump from the old position.
    mouseSeen_ = false;
    lastMouseRaycast_.reset();
    pixelDragThreshold = 10;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter.get() != nullptr;
}

void EventSystem::Process() {
    // Rays must meet the canvases where this frame's screen size puts them.
    Canvas::UpdateAll();
    ReleaseStaleTouches();
    if (Input::touchCount() > 0) {
        ProcessTouches();
    } else if (Input::mousePresent) {
        ProcessMouse();
    }
}

namespace {
// The raycast's inputs that change without counting as a change of the picture.
uint64_t RaycastTargets() {
    uint64_t h = 0;
    for (const Graphic* g : Graphic::active())
        h = h * 31u + (reinterpret_cast<uintptr_t>(g) ^ (g->raycastTarget ? 1u : 0u));
    for (const Canvas* c : Canvas::all())
        h = h * 31u + (reinterpret_cast<uintptr_t>(c) ^ (c->isActiveAndEnabled() ? 1u : 0u));
    return h;
}
}  // namespace

void EventSystem::Raycast(PointerEventData& data) const {
    auto hits = GraphicRaycaster::RaycastAll(data.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{nullptr, nullptr, data.position} : hits.front();
}

// A finger that vanished without an end (input reset, focus lost) is released where it was last.
void EventSystem::ReleaseStaleTouches() {
    std::vector<int> stale;
    for (auto& [id, data] : pointers_) {
        if (id == PointerEventData::MOUSE_POINTER_ID)
            continue;
        bool present = false;
        for (int i = 0; i < Input::touchCount(); ++i) present = present || Input::GetTouch(i).fingerId == id;
        if (!present)
            stale.push_back(id);
    }
    for (int id : stale) {
        // No new raycast is made: the last hit decides, so the release can still click. Ids were
        // gathered first because erasing inside the walk over the map would break its iterator.
        ProcessPress(pointers_[id], false, true, true);
        pointers_.erase(id);
    }
}

void EventSystem::ProcessTouches() {
    std::vector<int> released;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        bool pressed = touch.phase == TouchPhase::BEGAN;
        bool ended = touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELED;
        PointerEventData& data = pointers_[touch.fingerId];
        data.pointerId = touch.fingerId;
        // A new finger has no earlier position to measure from.
        data.delta = pressed ? Vector2{} : touch.position - data.position;
        data.position = touch.position;
        Raycast(data);
        ProcessPress(data, pressed, ended, true);
        if (ended) {
            released.push_back(touch.fingerId);
            // The release has already sent the exits; going on would enter the object again.
            continue;
        }
        HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject);
        ProcessDrag(data);
    }
    // The entry goes with the finger, so a later touch with the same id starts afresh.
    for (int id : released) pointers_.erase(id);
}

void EventSystem::ProcessMouse() {
    PointerEventData& data = pointers_[PointerEventData::MOUSE_POINTER_ID];
    Vector2 position = Input::mousePosition();
    data.delta = mouseSeen_ ? position - data.position : Vector2{};
    data.position = position;
    mouseSeen_ = true;
    bool pressed = Input::GetMouseButtonDown(0), released = Input::GetMouseButtonUp(0);
    // Testing every UI graphic is most of a waiting frame's own work: a pointer that stays still
    // over a UI where nothing changed keeps last frame's hit. A press or release always looks again.
    MouseRaycastKey key{position, Screen::width, Screen::height, ChangeTracker::version(), RaycastTargets()};
    // The stored key is empty before the first raycast and after Reset, which compares as
    // different and forces a look.
    if (pressed || released || lastMouseRaycast_ != key) {
        Raycast(data);
        lastMouseRaycast_ = key;
    }
    ProcessPress(data, pressed, released, false);
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject);
    ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
    GameObject* current = data.pointerCurrentRaycast.gameObject;
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Enter goes out before down, so a finger that lands on an object hovers it before
        // pressing it.
        HandlePointerExitAndEnter(data, current);

        GameObject* downTarget = EventHandler<IPointerDownHandler>(current);
        Execute(downTarget, data, "OnPointerDown", &IPointerDownHandler::OnPointerDown);
        // An object with only a click handler is still remembered as pressed, otherwise the
        // release could not click it.
        data.pointerPress = downTarget ? downTarget : EventHandler<IPointerClickHandler>(current);
        data.rawPointerPress = current;
        data.pointerDrag = EventHandler<IDragHandler>(current);
        Execute(data.pointerDrag, data, "OnInitializePotentialDrag",
                &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    // Not an else: a mouse button that goes down and up within one frame runs both blocks and can
    // still click.
    if (released) {
        Execute(data.pointerPress, data, "OnPointerUp", &IPointerUpHandler::OnPointerUp);
        // The search bubbles from the object under the release, so pressing a button's background
        // and releasing over its label child finds the same button.
        GameObject* clickTarget = EventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject);
        if (data.eligibleForClick && data.pointerPress && data.pointerPress.get() == clickTarget) {
            Execute(data.pointerPress, data, "OnPointerClick", &IPointerClickHandler::OnPointerClick);
        }
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // End drag is sent only if a drag began; a press that stayed within the threshold ends
        // without it.
        if (data.dragging)
            Execute(data.pointerDrag, data, "OnEndDrag", &IEndDragHandler::OnEndDrag);
        data.dragging = false;
        data.pointerDrag = nullptr;
        // A lifted finger is over nothing; the mouse stays over what it is over.
        HandlePointerExitAndEnter(data, isTouch ? nullptr : data.pointerCurrentRaycast.gameObject.get());
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    // A pointer that did not move this frame sends no drag, even in the middle of one.
    if (!data.pointerDrag || data.delta == Vector2{})
        return;
    if (!data.dragging) {
        Vector2 moved = data.position - data.pressPosition;
        auto threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths are compared to avoid a root. With threshold 10, a move of (6, 7) gives
        // 85 and waits, while (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold && Vector2::Dot(moved, moved) < threshold * threshold)
            return;
        Execute(data.pointerDrag, data, "OnBeginDrag", &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // Clearing pointerPress here also keeps the later release from sending a second up.
    if (data.pointerPress && data.pointerPress.get() != data.pointerDrag.get()) {
        Execute(data.pointerPress, data, "OnPointerUp", &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    Execute(data.pointerDrag, data, "OnDrag", &IDragHandler::OnDrag);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (newEnter && !newEnter->alive())
        newEnter = nullptr;
    GameObject* oldEnter = data.pointerEnter;
    // With neither an old nor a new object it still goes on while hovered has entries, so those
    // objects get their exit.
    if (oldEnter == newEnter && (newEnter || data.hovered.empty()))
        return;
    GameObject* common = oldEnter && newEnter ? CommonRoot(oldEnter, newEnter) : nullptr;
    // Exit what the pointer left, innermost first; hovered holds every object it entered.
    for (auto it = data.hovered.begin(); it != data.hovered.end();) {
        GameObject* h = *it;
        // CommonRoot(h, common) equals h just when h is an ancestor of common. Moving from row A
        // to row B of a list, the common object is the list: row A exits, while the list and its
        // parents stay.
        bool stays = h && common && (h == common || CommonRoot(h, common) == h);
        if (stays) {
            ++it;
            continue;
        }
        // Removed before the call, so the exit handler no longer finds the object in hovered.
        it = data.hovered.erase(it);
        Execute(h, data, "OnPointerExit", &IPointerExitHandler::OnPointerExit);
    }
    // Set between the exits and the enters, so an enter handler that asks IsPointerOverGameObject
    // gets the new state.
    data.pointerEnter = newEnter;
    std::vector<GameObject*> entering;
    // Stops below the common ancestor, which is already hovered. With no common ancestor it climbs
    // to the top, entering the innermost object first.
    for (GameObject* t = newEnter; t && t != common; t = ParentOf(t)) entering.push_back(t);
    for (GameObject* t : entering) {
        data.hovered.push_back(t);
        Execute(t, data, "OnPointerEnter", &IPointerEnterHandler::OnPointerEnter);
    }
}

}  // namespace engine
