#pragma once

#include "engine/core/math/Vector3.h"

namespace engine {

// Unit rotation quaternion. Euler angles are in degrees, applied Z, then X, then Y (the mainstream
// engines' convention), so an object turned by (pitch, yaw, 0) looks where a camera would.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr bool operator==(const Quaternion&) const = default;

    Quaternion operator*(const Quaternion& q) const;
    Vector3 operator*(const Vector3& v) const;
    Quaternion inverse() const { return {-x, -y, -z, w}; }
    Vector3 eulerAngles() const;

    static constexpr Quaternion identity() { return {}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis);
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Normalised linear blend along the shorter way, t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
};

}  // namespace engine
