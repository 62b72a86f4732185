#pragma once

#include "game/menu/OptionButton.h"

namespace game {

// "SFX On Button" / "SFX Off Button": the screen effects (glitch, bloom, blur, noise). A press
// goes to the scene's image-effect manager, which stores the switch.
class SFXButton : public OptionButton {
public:
    static constexpr const char* ON_BUTTON = "SFX On Button";
    static constexpr const char* OFF_BUTTON = "SFX Off Button";

    void ResetButtonStatus() override;
    void EnableSFXButton() { SetOption(true); }
    void DisableSFXButton() { SetOption(false); }

protected:
    void Awake() override;
    const char* CaptionName() const override { return "SFX Button Text"; }
};

}  // namespace game
