#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/input/MarkerPairHandle.h"

namespace game {

// The handle beside the selected item that gives it back to the shelf: lifting the finger on it
// deletes the item; sliding off before lifting cancels.
class DeleteHandle : public MarkerPairHandle,
                     public engine::IPointerDownHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerUpHandler {
public:
    bool isHovering = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    engine::Vector3 HandlePoint() const override;
    engine::Vector2 OutwardSide() const override;
    void ApplyRotation() override;
};

}  // namespace game
