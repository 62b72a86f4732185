#pragma once

#include "game/menu/OptionButton.h"

namespace game {

// "Login On Button" signs in, its pair signs out; while a sign-in runs both look normal and
// neither reacts.
class LoginButton : public OptionButton {
public:
    static constexpr const char* ON_BUTTON = "Login On Button";

    engine::ColorBlock darkColorBlock;

    void ResetButtonStatus() override;
    void EnableLoginButton();
    void DisableLoginButton(bool dark);

protected:
    void Awake() override;
    const char* CaptionName() const override { return "Login Button Text"; }
};

}  // namespace game
