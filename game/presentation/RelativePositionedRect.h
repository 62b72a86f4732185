#pragma once

#include "engine/core/Behaviour.h"
#include "game/presentation/LayoutEnums.h"

namespace game {

// Moves its rectangle's anchored position with the screen's shape, once when the scene starts.
class RelativePositionedRect : public engine::Behaviour {
public:
    float multiplier = 1.0f;
    Direction direction = Direction::BOTH;
    MinMaxSetting minmax = MinMaxSetting::BOTH;
    bool useRatioXoverY = true;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
