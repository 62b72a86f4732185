#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The animated logo: its animation shows and closes the cube.
class Logo : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> logoCube;

    void ActiateLogoCube();
    void CloseLogoCube();
    void Reflect(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
};

}  // namespace game
