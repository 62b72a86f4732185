#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::LEFT || !IsInteractable())
        return;
    onClick.Invoke();
}

}  // namespace engine
