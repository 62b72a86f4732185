#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::LEFT || !IsInteractable())
        return;
    // Copied first: a listener may destroy the button and its list with it.
    std::vector<PersistentCall> calls = onClickCalls;
    onClick.Invoke();
    for (const PersistentCall& call : calls) call.Invoke();
}

void Button::Reflect(FieldVisitor& v) {
    Selectable::Reflect(v);
    v("onClick", onClickCalls);
}

}  // namespace engine
