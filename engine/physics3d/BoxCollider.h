#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

namespace engine {

// An axis-aligned box around its object's position (rotation is not followed), scaled by the
// object's scale. Enabled boxes on active objects are what rigid bodies rest on.
class BoxCollider : public Behaviour {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    Vector3 worldMin() const;
    Vector3 worldMax() const;

    static const std::vector<BoxCollider*>& enabledColliders();

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
