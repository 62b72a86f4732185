/*
 * Turns a press and drag on a resize handle into single size steps for the bound item.
 * OnPointerDown takes the stage-wide touch lock and records where marker and finger stood;
 * OnBeginDrag and OnDrag feed ResizeStep, and OnEndDrag or OnPointerUp gives the lock back. Until
 * then ScreenTouch finds touch disabled, so the same finger doesn't pan a camera.
 */
#include "game/input/Pivot.h"

#include "game/puzzle/Item.h"

namespace game {

namespace {
constexpr float STEP_TRAVEL = 0.5f;  // world units of finger travel per resize step

// Exactly half a unit gives no step, and 1.7 units give one, not three: the caller refreshes
// lastPos before travel is measured again.
int StepOf(float travel) {
    return travel > STEP_TRAVEL ? 1 : travel < -STEP_TRAVEL ? -1 : 0;
}
}  // namespace

void Pivot::ChangeMaySetActive(bool value, engine::Camera* cam, engine::Transform* marker, Item* item) {
    maySetActive = value;
    curCam = cam;
    curPivotTrans = marker;
    curItem = item;
}

void Pivot::LateUpdate() {
    // The marker goes with its item: a handle whose item is gone unbinds itself.
    if (!curPivotTrans)
        maySetActive = false;
    OnScreenHandle::LateUpdate();
}

engine::Vector3 Pivot::HandlePoint() const {
    engine::Vector3 p = curPivotTrans->position();
    return {p.x, p.y, 0.0f};
}

engine::Vector2 Pivot::OutwardSide() const {
    switch (pivotType) {
        case PivotType::LT:
            return {-1, 1};
        case PivotType::LB:
            return {-1, -1};
        case PivotType::RT:
            return {1, 1};
        case PivotType::RB:
            return {1, -1};
        case PivotType::L:
            return {-1, 0};
        case PivotType::R:
            return {1, 0};
        case PivotType::T:
            return {0, 1};
        case PivotType::B:
            return {0, -1};
    }
    return {};
}

// The marker is tested first, so a press on an unbound handle takes no lock. A second finger fails
// at Take and can't overwrite the first one's lastPos and grabOffset_.
void Pivot::OnPointerDown(engine::PointerEventData& eventData) {
    if (!curPivotTrans || !lock.Take(st, eventData.pointerId))
        return;
    lastPos = MarkerPosition();
    // The handle stands beside its corner: travel counts from where it was pressed.
    grabOffset_ = WorldPointUnder(eventData.pressPosition) - lastPos;
}

void Pivot::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!lock.HeldBy(eventData.pointerId) || !curPivotTrans)
        return;
    dragging_ = true;
    ResizeStep(eventData.position);
    lastPos = MarkerPosition();
}

void Pivot::OnDrag(engine::PointerEventData& eventData) {
    if (dragging_ && curPivotTrans && lock.HeldBy(eventData.pointerId))
        ResizeStep(eventData.position);
}

void Pivot::OnEndDrag(engine::PointerEventData& eventData) {
    if (!dragging_ || !lock.HeldBy(eventData.pointerId))
        return;
    dragging_ = false;
    lock.Release();
    CheckGoal();
}

void Pivot::OnPointerUp(engine::PointerEventData& eventData) {
    // A drag reopens touch at its end, after its goal check.
    if (!dragging_ && lock.HeldBy(eventData.pointerId))
        lock.Release();
}

void Pivot::ResizeStep(engine::Vector2 screenPoint) {
    Item* item = curItem;
    if (!item)
        return;
    // With the marker at x 2.0 and a grab 0.3 to its right, a finger at 2.9 counts as 2.6: 0.6 of
    // travel, one step to the right.
    const engine::Vector2 w = WorldPointUnder(screenPoint) - grabOffset_;
    const int sx = StepOf(w.x - lastPos.x);
    const int sy = StepOf(w.y - lastPos.y);
    int dx = 0, dy = 0;
    switch (item->scalingType) {
        case ItemScalingType::VERTICAL:
            dy = sy;
            break;
        case ItemScalingType::HORIZONTAL:
            dx = sx;
            break;
        case ItemScalingType::OVERALL: {
            // Only along the handle's own diagonal.
            const bool falling = pivotType == PivotType::LT || pivotType == PivotType::RB;
            const bool rising = pivotType == PivotType::LB || pivotType == PivotType::RT;
            // Both axes must have passed the step at once, since a zero makes the product zero.
            // For LT, (-1, 1) is outward and (1, -1) inward; both pass, while (1, 1) doesn't.
            if ((falling && sx * sy < 0) || (rising && sx * sy > 0)) {
                dx = sx;
                dy = sy;
            }
            break;
        }
    }
    if (dx == 0 && dy == 0)
        return;
    item->ResizeItem(dx, dy, pivotType);
    // Taken from the marker, not the finger, so the next step is measured from where the resize
    // left the corner.
    lastPos = MarkerPosition();
}

void Pivot::Reflect(engine::FieldVisitor& v) {
    OnScreenHandle::Reflect(v);
    v("pivotType", pivotType);
}

}  // namespace game
