#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A cover whose children are authored hidden; activeOnAwake shows them all when it is created.
class BlackCanvas : public engine::Behaviour {
public:
    bool activeOnAwake = false;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
};

}  // namespace game
