/*
 * Holds what the 2D shapes share: joining and leaving the query set, and a polygon test in world
 * space. That test maps the points, rejects a shape without area, then counts edge crossings, with
 * points on the boundary settled first.
 */
#include "engine/physics2d/Collider2D.h"

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

namespace {
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

bool OnSegment(Vector2 a, Vector2 b, Vector2 p) {
    Vector2 ab = b - a;
    float len = ab.magnitude();
    if (len == 0.0f)
        return Vector2::Distance(a, p) <= Collider2D::BOUNDARY_TOLERANCE;
    float along = Vector2::Dot(p - a, ab) / len;
    // The cross product over the length is the distance from the line; the range of along then
    // cuts the line to the segment.
    return std::abs(Cross(ab, p - a)) / len <= Collider2D::BOUNDARY_TOLERANCE &&
           along >= -Collider2D::BOUNDARY_TOLERANCE && along <= len + Collider2D::BOUNDARY_TOLERANCE;
}
}  // namespace

void Collider2D::Reflect(FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("offset", offset);
}

void Collider2D::OnEnable() {
    Physics2D::Add(this);
}

void Collider2D::OnDisable() {
    Physics2D::Remove(this);
}

bool Collider2D::PolygonContains(std::span<const Vector2> localPoints, Vector2 worldPoint) const {
    if (localPoints.size() < 3)
        return false;
    Matrix4x4 toWorld = transform()->localToWorldMatrix();
    std::vector<Vector2> w;
    w.reserve(localPoints.size());
    for (Vector2 p : localPoints) w.push_back(toWorld.MultiplyPoint(Vector3(p + offset)).xy());

    float twiceArea = 0.0f;
    // Shoelace sum, with j one point behind i and starting at the last to close the path. Its sign
    // follows the winding, hence the abs below.
    for (size_t i = 0, j = w.size() - 1; i < w.size(); j = i++) twiceArea += Cross(w[j], w[i]);
    if (std::abs(twiceArea) < BOUNDARY_TOLERANCE * BOUNDARY_TOLERANCE)
        return false;

    bool inside = false;
    for (size_t i = 0, j = w.size() - 1; i < w.size(); j = i++) {
        if (OnSegment(w[j], w[i], worldPoint))
            return true;
        // Comparing with > on both ends counts a shared corner once where the path passes through,
        // and ensures the division below is not by zero.
        bool crosses = (w[i].y > worldPoint.y) != (w[j].y > worldPoint.y);
        if (crosses) {
            float x = w[j].x + (worldPoint.y - w[j].y) * (w[i].x - w[j].x) / (w[i].y - w[j].y);
            if (worldPoint.x < x)
                inside = !inside;
        }
    }
    return inside;
}

}  // namespace engine
