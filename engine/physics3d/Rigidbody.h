#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class BoxCollider;

// A body moved by the physics steps: with gravity it falls and comes to rest on the top of an
// enabled box below it (when its own box is enabled; without one it falls through). A kinematic
// body is left where its transform is put and keeps no velocity.
class Rigidbody : public Behaviour {
public:
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};

    bool useGravity = true;
    bool isKinematic = false;
    Vector3 velocity;

    void SetKinematic(bool value);

    void Reflect(FieldVisitor& v) override;

protected:
    void FixedUpdate() override;

private:
    // Puts the body on the highest top its box crossed in this step; true when it landed.
    bool Land(const BoxCollider& own, float previousBottom);
};

}  // namespace engine
