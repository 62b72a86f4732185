/*
 * Ties a button of the language dialog to one language: a click hands the button itself to
 * MainMenuManager, which applies its language and closes the dialog.
 */
#include "game/menu/LanguageSelectionButton.h"

#include "engine/core/GameObject.h"
#include "game/common/SceneObjects.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuSteps.h"

namespace game {

void LanguageSelectionButton::Start() {
    FindIfUnset(mainMenuManager, MainMenuManager::OBJECT_NAME);
    if (!button)
        button = GetComponent<engine::Button>();
    if (button)
        button->onClick.AddListener([this] {
            if (mainMenuManager)
                mainMenuManager->OnLanguageButtonClicked(*this);
        });
}

void LanguageSelectionButton::ChangeButtonInteractable(bool interactable) {
    // This can run before Start has filled button, so the component is looked up on the spot. The
    // mark is shown exactly when the button is disabled.
    menu::SetInteractable(button ? button.get() : GetComponent<engine::Button>(), interactable);
    menu::SetShown(langSelected, !interactable);
}

void LanguageSelectionButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("language", language);
    v("button", button);
    v("langSelected", langSelected);
}

}  // namespace game
