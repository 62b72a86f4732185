#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/PointerHandlers.h"
#include "game/input/OnScreenHandle.h"
#include "game/puzzle/ItemScalingType.h"

namespace game {

// A resize handle at one corner or end of the selected item. Each half unit of finger travel from
// the marker (along the handle's diagonal for items that grow both ways) grows or shrinks the item
// by one size, with the opposite corner or end fixed; the goal check runs when the drag ends.
class Pivot : public OnScreenHandle,
              public engine::IPointerDownHandler,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler,
              public engine::IPointerUpHandler {
public:
    PivotType pivotType = PivotType::LT;
    engine::Ref<engine::Transform> curPivotTrans;  // the item's marker for this corner or end
    engine::Vector2 lastPos;                       // the marker's position at the last step
    engine::Vector3 defaultPivotScale;

    using OnScreenHandle::ChangeMaySetActive;
    void ChangeMaySetActive(bool maySetActive, engine::Camera* curCam, engine::Transform* curPivotTrans,
                            Item* curItem) override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void LateUpdate() override;
    engine::Vector3 HandlePoint() const override;
    engine::Vector2 OutwardSide() const override;
    engine::Vector3& StartScale() override { return defaultPivotScale; }

private:
    void ResizeStep(engine::Vector2 screenPoint);
    engine::Vector2 MarkerPosition() const { return curPivotTrans->position().xy(); }

    bool dragging_ = false;
    engine::Vector2 grabOffset_;  // from the marker to the press, in world units
};

}  // namespace game
