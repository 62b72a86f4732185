#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class MidnightManager;

// A phrase whose own animation brings it in and out; the animation's end calls DestroyIt.
class ZoomInText : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& v) override;
    void DestroyIt();

protected:
    void Start() override;

private:
    engine::Ref<MidnightManager> midnightManager_;
};

}  // namespace game
