/*
 * Hit-tests a free path of points through the base class and lets callers replace that path.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include <stdexcept>
#include <string>

namespace engine {

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> path) {
    if (index != 0) {
        throw std::out_of_range("PolygonCollider2D.SetPath(" + std::to_string(index) + ") on " + DebugName() +
                                ": this collider has one path; use index 0 or another collider");
    }
    // The length is not checked here; PolygonContains answers false for fewer than three points.
    points = std::move(path);
}

bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const {
    return PolygonContains(points, worldPoint);
}

void PolygonCollider2D::Reflect(FieldVisitor& v) {
    Collider2D::Reflect(v);
    v("points", points);
}

}  // namespace engine
