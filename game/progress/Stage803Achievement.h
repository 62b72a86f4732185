#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace game {

// Watches whether the overview camera left its start position during the play: any move spoils the
// achievements of the unmoved view for that play, even if the camera is moved back.
class Stage803Achievement : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> world1Camera;
    bool cameraMoved = false;
    engine::Vector3 firstPos;
    float limit = 0.01f;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
