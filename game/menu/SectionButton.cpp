/*
 * A click on this button opens one guide of the how-to panel, chosen by the button's index.
 */
#include "game/menu/SectionButton.h"

#include "engine/core/GameObject.h"
#include "game/common/SceneObjects.h"
#include "game/menu/HowToPanel.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuSteps.h"

namespace game {

void SectionButton::Awake() {
    FindIfUnset(mainMenuManager, MainMenuManager::OBJECT_NAME);
    FindIfUnset(howToPanel, "HowTo Panel");
}

void SectionButton::Fire(const char* trigger) {
    menu::Fire(buttonAnim, trigger);
}

void SectionButton::OnReleased(bool inside) {
    if (inside) {
        if (mainMenuManager)
            mainMenuManager->PlayUIPositiveSound();
        // Turned off before the guide is shown, so a second press is not taken as another click.
        isInteractive = false;
        if (howToPanel)
            howToPanel->ShowGuide(index);
    }
    // Fired for both outcomes, so dragging off the button also ends its pressed look.
    Fire("Normal");
}

void SectionButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("buttonAnim", buttonAnim);
}

}  // namespace game
