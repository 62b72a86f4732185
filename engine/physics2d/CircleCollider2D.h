#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A disc of `radius` around `offset`. It stays a disc in the world: the radius grows with the
// larger of the object's |lossyScale.x| and |lossyScale.y|, as in mainstream engines.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    bool OverlapPoint(Vector2 worldPoint) const override;
    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
