#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Keeps a guide grid lying flat and turned with the camera "Camera" beside it (under the same parent).
class GuideGrid : public engine::Behaviour {
public:
    bool isRotated = true;
    engine::Ref<engine::Transform> camTrans;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
