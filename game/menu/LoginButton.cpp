/*
 * Keeps one of the sign-in and sign-out buttons usable according to the stored login flag; the
 * object's name tells which of the two this is.
 */
#include "game/menu/LoginButton.h"

#include "engine/core/GameObject.h"
#include "game/common/Preferences.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

void LoginButton::Awake() {
    darkColorBlock = colorBlock;
    OptionButton::Awake();
    darkColorBlock = colorBlock;
    // A button disabled with this block keeps its normal look.
    darkColorBlock.disabledColor = normalColor;
}

void LoginButton::ResetButtonStatus() {
    const bool signedIn = prefs::LOGGED_IN.Get() == 1;
    const bool isOn = gameObject()->name == ON_BUTTON;
    // Signed out, the on button differs from the flag and is enabled; signed in, they match and it
    // is disabled.
    if (isOn != signedIn)
        EnableLoginButton();
    else
        DisableLoginButton(false);
}

void LoginButton::EnableLoginButton() {
    if (!button)
        return;
    button->SetColors(colorBlock);
    SetOption(true);
}

void LoginButton::DisableLoginButton(bool dark) {
    if (!button)
        return;
    button->SetColors(dark ? darkColorBlock : colorBlock);
    button->SetInteractable(false);
    if (buttonText)
        buttonText->SetColor(dark ? normalColor : disabledColor);
}

}  // namespace game
