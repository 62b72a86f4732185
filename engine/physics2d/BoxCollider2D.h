#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on `offset`; rotation, scale and parents of the object turn it
// into any parallelogram in the world.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    bool OverlapPoint(Vector2 worldPoint) const override;
    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
