#pragma once

#include "game/menu/OptionButton.h"

namespace game {

// "OPT On Button" / "OPT Off Button": the power-saving frame rate. "OPT_MODE" 0 is on (the lowest
// frame rate at all times), 1 off; the disabled button shows the mode in force with its description.
class OPTButton : public OptionButton {
public:
    engine::Ref<engine::GameObject> descriptionText;

    void ResetButtonStatus() override;
    void EnableOPTButton();
    void DisableOPTButton();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    const char* CaptionName() const override { return "OPT Button Text"; }
};

}  // namespace game
