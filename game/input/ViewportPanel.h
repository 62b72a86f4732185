#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class ScreenTouch;

// The UI panel over the viewport square: hands its presses, drags and releases to the touch
// controller as mouse-style input.
class ViewportPanel : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
public:
    engine::Ref<ScreenTouch> screenTouch;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

}  // namespace game
