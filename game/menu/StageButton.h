#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// A stand-alone display of one stage's record: locked, open, or its best used items and time.
class StageButton : public engine::Behaviour {
public:
    std::string stageName;
    engine::Color enabledColor = engine::Color::white();
    engine::Color disabledColor{0.4f, 0.4f, 0.4f, 1.0f};
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> ampmText;
    engine::Ref<engine::Text> usedItemsText;
    engine::Ref<engine::Text> usedItemsValue;
    engine::Ref<engine::Text> clearTimeText;
    engine::Ref<engine::Text> clearTimeValue;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
