/*
 * Moves the selected item while a finger drags its handle. A press takes the touch lock, the start
 * of the drag records the offset from item to finger, each drag event snaps the item to whole
 * units, and the end either gives the item back or checks the goals. The later handlers first ask
 * whether their pointer holds the lock, so a second finger is ignored.
 */
#include "game/input/MoveHandle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/common/SceneNames.h"
#include "game/input/ScreenTouch.h"
#include "game/puzzle/Item.h"

namespace game {

namespace {
// The shelf, or a slot on it.
bool OverShelf(const engine::GameObject* hit) {
    // Walks up the parents because the raycast may hit a child of a slot. With nothing hit the
    // loop does not run and the answer is false.
    for (const engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->name == ITEM_SHELF)
            return true;
    return false;
}
}  // namespace

engine::Vector3 MoveHandle::HandlePoint() const {
    const engine::Vector3 p1 = curPivot1Trans->position();
    const engine::Vector3 p2 = curPivot2Trans->position();
    switch (curItemType) {
        case ItemScalingType::HORIZONTAL:
            return {(p1.x + p2.x) / 2.0f, p1.y - BAR_OFFSET, 0.0f};
        case ItemScalingType::VERTICAL:
            // Half a unit right of the bar's middle: markers at (3, 2) and (3, 6) give (3.5, 4).
            return {p2.x + BAR_OFFSET, (p1.y + p2.y) / 2.0f, 0.0f};
        case ItemScalingType::OVERALL:
            break;
    }
    return {(p1.x + p2.x) / 2.0f, p1.y, 0.0f};  // under the item's bottom edge
}

engine::Vector2 MoveHandle::OutwardSide() const {
    return curItemType == ItemScalingType::VERTICAL ? engine::Vector2{1, 0} : engine::Vector2{0, -1};
}

void MoveHandle::ApplyRotation() {
    // The 90 degrees are absolute here, not applied on top of defaultRotation as the delete handle
    // does.
    transform()->SetLocalRotation(
        curItemType == ItemScalingType::VERTICAL ? engine::Quaternion::Euler(0, 0, 90) : defaultRotation);
}

void MoveHandle::OnPointerDown(engine::PointerEventData& eventData) {
    lock.Take(st, eventData.pointerId);
}

void MoveHandle::OnBeginDrag(engine::PointerEventData& eventData) {
    Item* item = curItem;
    if (!lock.HeldBy(eventData.pointerId) || !item)
        return;
    dragging_ = true;
    st->isItemMoving = true;
    // From the press, not from where the drag threshold was passed: one unit of travel is one unit.
    localTouchPos = WorldPointUnder(eventData.pressPosition) - item->transform()->position().xy();
}

void MoveHandle::OnDrag(engine::PointerEventData& eventData) {
    if (dragging_ && lock.HeldBy(eventData.pointerId))
        MoveItem(eventData.position);
}

void MoveHandle::OnEndDrag(engine::PointerEventData& eventData) {
    if (!dragging_ || !lock.HeldBy(eventData.pointerId))
        return;
    dragging_ = false;
    lock.Release();
    if (OverShelf(eventData.pointerCurrentRaycast.gameObject))
        GiveItemBack();
    else
        CheckGoal();
}

void MoveHandle::OnPointerUp(engine::PointerEventData& eventData) {
    if (!lock.HeldBy(eventData.pointerId))
        return;
    // Cleared even when a drag has still to end. The lock then stays held, so that OnEndDrag
    // passes its own HeldBy test and can finish the drag.
    st->isItemMoving = false;
    // A drag reopens touch at its end, after its goal check.
    if (!dragging_)
        lock.Release();
}

void MoveHandle::MoveItem(engine::Vector2 screenPoint) {
    Item* item = curItem;
    // The parent's position is the lower corner of the playing area; an item without a parent is
    // not moved.
    engine::Transform* world = item ? item->transform()->parent() : nullptr;
    if (!world)
        return;
    const engine::Vector2 w = WorldPointUnder(screenPoint);
    const engine::Vector2 origin = world->position().xy();
    const engine::Vector2 size = item->gameObject()->rectTransform()->rect().size();
    const auto g = static_cast<float>(ScreenTouch::GRID_SIZE);
    // Rounded to the nearest whole unit (halves up) with the grab offset kept.
    auto whole = [](float f) { return static_cast<float>(static_cast<int>(f)); };
    // A finger at 6.3 with a grab offset of 0.6 gives 5.7 + 0.5 = 6.2, so x is 6. The upper limit
    // takes off the item's size to keep its far edge inside: with origin 0, a grid size of 10 and
    // a width of 3, x stops at 7.
    const float x = std::clamp(whole(w.x - localTouchPos.x + 0.5f), origin.x, origin.x + g - size.x);
    const float y = std::clamp(whole(w.y - localTouchPos.y + 0.5f), origin.y, origin.y + g - size.y);
    // Truncated again because the clamp limits come from the origin and the item's size, which may
    // be fractions.
    item->transform()->SetPosition({whole(x), whole(y), 0.0f});
}

}  // namespace game
