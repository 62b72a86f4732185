#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class LanguageSelectionButton;

// The language dialog: the button of the language in force is disabled and marked.
class LanguagePanel : public engine::Behaviour {
public:
    std::vector<engine::Ref<LanguageSelectionButton>> languageButtonList;

    void ResetLanguageButtons(const std::string& targetLang);
    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace game
