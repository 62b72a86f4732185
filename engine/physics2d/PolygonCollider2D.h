#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A closed polygon through `points` (local units, moved by `offset`), convex or not; the even-odd
// rule decides the inside of a self-crossing path. Fewer than three points contain nothing.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    // One path per collider: index 0 replaces `points`, any other index is an error.
    void SetPath(int index, std::vector<Vector2> path);

    bool OverlapPoint(Vector2 worldPoint) const override;
    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
