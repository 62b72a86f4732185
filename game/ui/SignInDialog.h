#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/LocalServiceDb.h"

namespace game {

// The local game services' sign-in: the accounts of this device to choose from, a new account, or
// "not now" (the back key too). Made from "prefabs/Sign In Dialog" over any scene, a dialog above
// the scene's own, and gone once answered.
class SignInDialog : public engine::Behaviour {
public:
    using Answer = std::function<void(std::optional<std::string>)>;

    std::vector<engine::Ref<engine::Button>> accountButtons;
    std::vector<engine::Ref<engine::Text>> accountLabels;
    engine::Ref<engine::Button> newAccountButton;
    engine::Ref<engine::Button> refuseButton;
    // The box grows by one pitch for each account it shows, so a first start has no empty rows.
    engine::Ref<engine::GameObject> panel;
    float heightWithoutAccounts = 0.0f;
    float accountRowPitch = 0.0f;

    // Shows the dialog; `answer` gets the chosen account's name, a new "Player N", or none.
    static SignInDialog* Ask(const std::vector<LocalServiceDb::Account>& accounts, Answer answer);

    void Reflect(engine::FieldVisitor& v) override;

private:
    void Close(std::optional<std::string> choice);
    Answer answer_;
};

}  // namespace game
