/*
 * Sets each button of the OPT pair from the stored mode and the name of its own object.
 */
#include "game/menu/OPTButton.h"

#include "engine/core/GameObject.h"
#include "game/common/Preferences.h"
#include "game/menu/MenuSteps.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

void OPTButton::ResetButtonStatus() {
    const bool optOff = prefs::OPT_MODE.Get() != 0;
    const bool isOn = gameObject()->name == "OPT On Button";
    // With OPT_MODE 0, optOff is false: the on button compares true with false and is disabled,
    // while the off button compares false with false and is enabled.
    if (isOn == optOff)
        EnableOPTButton();
    else
        DisableOPTButton();
}

void OPTButton::EnableOPTButton() {
    SetOption(true);
    menu::SetShown(descriptionText, false);
}

void OPTButton::DisableOPTButton() {
    SetOption(false);
    menu::SetShown(descriptionText, true);
}

void OPTButton::Reflect(engine::FieldVisitor& v) {
    OptionButton::Reflect(v);
    v("descriptionText", descriptionText);
}

}  // namespace game
