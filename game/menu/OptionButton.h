#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// One button of a settings pair: the button of the state in force is disabled, so a press always
// switches to the other state. The caption is the child named by CaptionName.
class OptionButton : public engine::Behaviour {
public:
    engine::Color normalColor = engine::Color::white();
    engine::Color normalPressedColor{0.75f, 0.75f, 0.75f, 1.0f};
    engine::Color disabledColor{0.4f, 0.4f, 0.4f, 1.0f};
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    engine::ColorBlock colorBlock;

    virtual void ResetButtonStatus() = 0;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override { ResetButtonStatus(); }
    virtual const char* CaptionName() const = 0;

    void SetOption(bool enabled);
};

}  // namespace game
