#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A press-and-release control: onClick runs when the pointer is released over the button it went
// down on, while the button is interactable. A listener may destroy the button.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
