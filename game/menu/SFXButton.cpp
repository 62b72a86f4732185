/*
 * A click hands the choice to the image-effect manager, then both buttons of the pair set
 * themselves again from the saved setting.
 */
#include "game/menu/SFXButton.h"

#include "engine/core/GameObject.h"
#include "game/common/SceneObjects.h"
#include "game/menu/MainMenuManager.h"
#include "game/presentation/ImageEffectManager.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

void SFXButton::Awake() {
    OptionButton::Awake();
    if (!button)
        return;
    button->onClick.AddListener([this] {
        const bool on = gameObject()->name == ON_BUTTON;
        if (auto* effects = FindOn<ImageEffectManager>(MainMenuManager::OBJECT_NAME))
            on ? effects->OnSFXOnButtonClicked() : effects->OnSFXOffButtonClicked();
        // The refresh comes after the manager call because ResetButtonStatus reads the saved
        // value, not the click.
        for (const char* name : {ON_BUTTON, OFF_BUTTON})
            if (auto* pair = FindOn<SFXButton>(name))
                pair->ResetButtonStatus();
    });
}

void SFXButton::ResetButtonStatus() {
    const bool sfx = SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::ENABLE_SFX) == "true";
    const bool isOn = gameObject()->name == ON_BUTTON;
    // With "true" saved, the on button is disabled and the off button enabled.
    if (isOn != sfx)
        EnableSFXButton();
    else
        DisableSFXButton();
}

}  // namespace game
