#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class ScreenTouch;

// Makes a UI element count as a touch: its presses and releases reach the touch controller of
// "Game Manager". Without one (a scene with no puzzle) it does nothing.
class SetMouseStatusOnDown : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    engine::Ref<ScreenTouch> st_;
};

}  // namespace game
