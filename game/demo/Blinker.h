#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/scene/Prefab.h"

namespace game {

// Blinks a target a number of times on a timed sequence, then places a copy of a template under
// itself: the engine check scene's moving part.
class Blinker : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    float interval = 0.25f;
    int blinks = 3;
    std::shared_ptr<engine::Prefab> spawn;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    engine::Coroutine Blink();
};

}  // namespace game
