/*
 * Declares one entry of a language list, pairing a language code with its button and selection
 * mark.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class MainMenuManager;

// One language of the language dialog ("ENG", "KOR").
class LanguageSelectionButton : public engine::Behaviour {
public:
    std::string language;
    engine::Ref<engine::Button> button;
    // Shown when ChangeButtonInteractable turns the button off, hidden when it turns it on.
    engine::Ref<engine::GameObject> langSelected;
    engine::Ref<MainMenuManager> mainMenuManager;

    void ChangeButtonInteractable(bool interactable);
    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
