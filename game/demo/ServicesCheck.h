#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/UITextManager.h"

namespace game {

// The services check scene: who is signed in, and buttons to sign in or switch, sign out, open the
// achievement view and switch the language.
class ServicesCheck : public engine::Behaviour {
public:
    engine::Ref<engine::Text> statusText;
    engine::Ref<UITextManager> uiText;

    void OnSignInButtonClicked();
    void OnSignOutButtonClicked();
    void OnAchievementsButtonClicked();
    void OnLanguageButtonClicked();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
