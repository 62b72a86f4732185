/*
 * Passes pointer events to the subclass hooks while interactive; a release carries isInside, so
 * the subclass can tell a click from a release elsewhere.
 */
#include "game/menu/PressReleaseButton.h"

namespace game {

void PressReleaseButton::OnPointerEnter(engine::PointerEventData&) {
    if (isInteractive)
        isInside = true;
}

void PressReleaseButton::OnPointerExit(engine::PointerEventData&) {
    if (isInteractive)
        isInside = false;
}

void PressReleaseButton::OnPointerDown(engine::PointerEventData&) {
    if (isInteractive)
        OnPressed();
    else
        OnPressedWhileNotInteractive();
}

void PressReleaseButton::OnPointerUp(engine::PointerEventData&) {
    if (isInteractive)
        OnReleased(isInside);
}

}  // namespace game
