#pragma once

#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector2.h"

namespace engine {

// A 2D hit area on its object's layer, in the object's local units and tied to its world matrix
// (position, rotation, scale and parents). Shapes lie in the local XY plane; queries test points in
// the world XY plane. A collider takes part in queries while it is enabled on an active object.
class Collider2D : public Behaviour {
public:
    // Points closer than this to a shape's boundary, in world units, count as on it: a point exactly
    // on an edge must not fall in or out with the rounding of the transform chain.
    static constexpr float BOUNDARY_TOLERANCE = 1e-4f;

    Vector2 offset;  // centre of the shape in local units

    // Whether the world point lies inside the shape or on its boundary.
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;

    void Reflect(FieldVisitor& v) override;

protected:
    // Final: registration must not depend on a subclass remembering to call its base.
    void OnEnable() final;
    void OnDisable() final;

    // The polygon of local points (moved by `offset`) mapped to the world XY plane contains the
    // point: even-odd rule, boundary included; a polygon of no area contains nothing.
    bool PolygonContains(std::span<const Vector2> localPoints, Vector2 worldPoint) const;
};

}  // namespace engine
