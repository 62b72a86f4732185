#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Fits the midnight mist to the screen: it spreads over screens larger than the base and thins on
// smaller ones; `multiplier` says how much of that applies (0 none, 1 all).
class MidnightMist : public engine::Behaviour {
public:
    float multiplier = 1.0f;
    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
