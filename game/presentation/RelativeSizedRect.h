#pragma once

#include "engine/core/Behaviour.h"
#include "game/presentation/LayoutEnums.h"

namespace game {

// Scales its object, or resizes its rectangle, with the screen, once when the scene starts.
class RelativeSizedRect : public engine::Behaviour {
public:
    float multiplier = 0.0f;
    bool keepRatio = false;  // both sides follow the width
    Direction direction = Direction::BOTH;
    ResizeMode mode = ResizeMode::SCALE;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
