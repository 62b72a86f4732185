/*
 * Hit-tests a rectangle as a four-cornered polygon through the base class.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <array>

namespace engine {

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    Vector2 h = size * 0.5f;
    // The corners go round the outline in order; swapping two neighbours would make the path cross
    // itself.
    std::array<Vector2, 4> corners{Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y},
                                   Vector2{-h.x, h.y}};
    return PolygonContains(corners, worldPoint);
}

void BoxCollider2D::Reflect(FieldVisitor& v) {
    Collider2D::Reflect(v);
    v("size", size);
}

}  // namespace engine
