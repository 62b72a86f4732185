#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// The menu's press-and-release control: while interactive, the pointer entering and leaving is
// followed, a press shows the pressed look, and a release is a click only over the button.
class PressReleaseButton : public engine::Behaviour,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    bool isInteractive = true;
    bool isInside = false;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    virtual void OnPressed() {}
    virtual void OnPressedWhileNotInteractive() {}
    virtual void OnReleased(bool inside) = 0;
};

}  // namespace game
