#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/input/MarkerPairHandle.h"

namespace game {

// The handle below the selected item (beside a vertical bar) that moves it: the item follows the
// finger in whole units with the grab offset kept and stays inside its world's playing area; the
// goal check runs when the drag ends. Let go over the item shelf, the drag gives the item back to
// its slot, as the delete handle does.
class MoveHandle : public MarkerPairHandle,
                   public engine::IPointerDownHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IPointerUpHandler {
public:
    engine::Vector2 localTouchPos;  // from the item's position to the finger when the drag began

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    engine::Vector3 HandlePoint() const override;
    engine::Vector2 OutwardSide() const override;
    void ApplyRotation() override;

private:
    void MoveItem(engine::Vector2 screenPoint);

    bool dragging_ = false;
};

}  // namespace game
