/*
 * Places the delete handle from the item's two markers and turns a press and release on it into
 * giving the item back. While the handle is bound, the base class's LateUpdate asks for its point,
 * side and rotation. A press takes the touch lock, enter and exit track whether the finger is
 * still on the handle, and the release acts only if it is.
 */
#include "game/input/DeleteHandle.h"

#include "game/input/ScreenTouch.h"

namespace game {

void DeleteHandle::Start() {
    MarkerPairHandle::Start();
    defaultRotation = transform()->localRotation();
}

engine::Vector3 DeleteHandle::HandlePoint() const {
    const engine::Vector3 p1 = curPivot1Trans->position();
    const engine::Vector3 p2 = curPivot2Trans->position();
    switch (curItemType) {
        case ItemScalingType::HORIZONTAL:
            // Half a unit above the bar's middle: markers at (2, 5) and (6, 5) give (4, 5.5).
            return {(p1.x + p2.x) / 2.0f, p2.y + BAR_OFFSET, 0.0f};
        case ItemScalingType::VERTICAL:
            return {p1.x - BAR_OFFSET, (p1.y + p2.y) / 2.0f, 0.0f};
        case ItemScalingType::OVERALL:
            break;
    }
    return {p1.x, (p1.y + p2.y) / 2.0f, 0.0f};  // beside the item's left edge
}

engine::Vector2 DeleteHandle::OutwardSide() const {
    return curItemType == ItemScalingType::HORIZONTAL ? engine::Vector2{0, 1} : engine::Vector2{-1, 0};
}

void DeleteHandle::ApplyRotation() {
    // Builds on the rotation saved in Start, not on the current one, so the quarter turn does not
    // add up over the frames.
    transform()->SetLocalRotation(curItemType == ItemScalingType::HORIZONTAL
                                      ? defaultRotation * engine::Quaternion::Euler(0, 0, -90)
                                      : defaultRotation);
}

void DeleteHandle::OnPointerDown(engine::PointerEventData& eventData) {
    if (lock.Take(st, eventData.pointerId))
        isHovering = true;
}

void DeleteHandle::OnPointerEnter(engine::PointerEventData&) {
    isHovering = true;
}

void DeleteHandle::OnPointerExit(engine::PointerEventData&) {
    isHovering = false;
}

void DeleteHandle::OnPointerUp(engine::PointerEventData& eventData) {
    // A press taken while touch was locked deletes nothing and leaves the lock to its holder.
    if (!lock.HeldBy(eventData.pointerId))
        return;
    lock.Release();
    if (isHovering)
        GiveItemBack();
}

}  // namespace game
