/*
 * Turns pointer events and the interactable setting into a tint on the target graphic. The
 * handlers only record flags; ApplyState then derives the state afresh and starts the fade, so the
 * colour cannot depend on the order of past transitions.
 */
#include "engine/ui/Selectable.h"

namespace engine {

void ColorBlock::Reflect(FieldVisitor& v) {
    v("normalColor", normalColor);
    v("highlightedColor", highlightedColor);
    v("pressedColor", pressedColor);
    v("disabledColor", disabledColor);
    v("colorMultiplier", colorMultiplier);
    v("fadeDuration", fadeDuration);
}

void Selectable::SetInteractable(bool value) {
    if (value == interactable_)
        return;
    interactable_ = value;
    ApplyState(false);
}

void Selectable::SetColors(const ColorBlock& value) {
    if (value == colors_)
        return;
    colors_ = value;
    ApplyState(false);
}

// The order of the tests sets the priority: disabled wins over the pointer. A press held outside
// the control reads as normal and becomes pressed again if the pointer returns.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable())
        return SelectionState::DISABLED;
    if (pointerDown_ && pointerInside_)
        return SelectionState::PRESSED;
    if (pointerInside_)
        return SelectionState::HIGHLIGHTED;
    return SelectionState::NORMAL;
}

Graphic* Selectable::Target() const {
    return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
}

void Selectable::ApplyState(bool instant) {
    Graphic* target = Target();
    // While disabled, the control leaves its graphic alone, so the white tint set by OnDisable
    // stays.
    if (!target || !isActiveAndEnabled())
        return;
    Color c = colors_.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::NORMAL:
            break;
        case SelectionState::HIGHLIGHTED:
            c = colors_.highlightedColor;
            break;
        case SelectionState::PRESSED:
            c = colors_.pressedColor;
            break;
        case SelectionState::DISABLED:
            c = colors_.disabledColor;
            break;
    }
    float m = colors_.colorMultiplier;
    // The multiplier scales alpha too: 0.5 turns an opaque white into a half-transparent grey.
    target->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m}, instant ? 0.0f : colors_.fadeDuration);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::LEFT)
        return;
    // Recorded even when not interactable, so the right state shows if that changes during the
    // press.
    pointerDown_ = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::LEFT)
        return;
    pointerDown_ = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState(false);
}

void Selectable::OnEnable() {
    // Applied at once, so the control does not appear in white and then fade.
    ApplyState(true);
}

void Selectable::OnDisable() {
    // Forgets the pointer, so re-enabling does not bring back an old highlight or press.
    pointerInside_ = pointerDown_ = false;
    if (Graphic* target = Target())
        target->CrossFadeColor(Color::white(), 0.0f);
}

void Selectable::Reflect(FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("interactable", interactable_);
    v("targetGraphic", targetGraphic);
    v("colors", colors_);
}

}  // namespace engine
