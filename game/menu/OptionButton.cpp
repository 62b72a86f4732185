/*
 * Prepares a settings button once in Awake, then leaves it to the subclass's ResetButtonStatus to
 * call SetOption with the state to show.
 */
#include "game/menu/OptionButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void OptionButton::Awake() {
    if (!button)
        button = GetComponent<engine::Button>();
    if (!buttonText)
        if (engine::Transform* caption = transform()->Find(CaptionName()))
            buttonText = caption->gameObject()->GetComponent<engine::Text>();
    colorBlock.normalColor = colorBlock.highlightedColor = normalColor;
    colorBlock.pressedColor = normalPressedColor;
    colorBlock.disabledColor = disabledColor;
    colorBlock.colorMultiplier = 1.0f;
    colorBlock.fadeDuration = 0.1f;
    if (button)
        button->SetColors(colorBlock);
    // Comes last because the subclass's SetOption call needs the button and caption found above.
    ResetButtonStatus();
}

void OptionButton::SetOption(bool enabled) {
    // Without a button the caption is left alone too.
    if (!button)
        return;
    button->SetInteractable(enabled);
    // The caption gets its colour here, matching the normal and disabled colours given to the
    // button's colour block.
    if (buttonText)
        buttonText->SetColor(enabled ? normalColor : disabledColor);
}

void OptionButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("normalColor", normalColor);
    v("normalPressedColor", normalPressedColor);
    v("disabledColor", disabledColor);
    v("button", button);
    v("buttonText", buttonText);
}

}  // namespace game
