/*
 * Tests a point against a disc whose centre and radius are first taken into world space.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Transform* t = transform();
    Vector2 centre = t->TransformPoint(Vector3(offset)).xy();
    Vector3 scale = t->lossyScale();
    // A radius of 0.5 under scale (2, -3) gives 0.5 * 3 = 1.5.
    float worldRadius = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    // Otherwise the tolerance would let a disc of no size be hit.
    if (worldRadius == 0.0f)
        return false;
    return Vector2::Distance(centre, worldPoint) <= worldRadius + BOUNDARY_TOLERANCE;
}

void CircleCollider2D::Reflect(FieldVisitor& v) {
    Collider2D::Reflect(v);
    v("radius", radius);
}

}  // namespace engine
