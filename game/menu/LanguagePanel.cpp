/*
 * Disables the button whose language code equals the given one exactly and enables the rest; with
 * no match, all listed buttons are enabled.
 */
#include "game/menu/LanguagePanel.h"

#include "game/menu/LanguageSelectionButton.h"

namespace game {

void LanguagePanel::ResetLanguageButtons(const std::string& targetLang) {
    for (LanguageSelectionButton* button : languageButtonList)
        if (button)
            button->ChangeButtonInteractable(button->language != targetLang);
}

void LanguagePanel::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("languageButtonList", languageButtonList);
}

}  // namespace game
