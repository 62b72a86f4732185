/*
 * Composes, applies and converts unit quaternions. Euler chains three AngleAxis turns with the
 * quaternion product, whose right-hand factor acts first, and eulerAngles undoes that order.
 * LookRotation builds three perpendicular axes and reads the quaternion off them as a matrix.
 * Since q and -q are the same rotation, Lerp and Angle both allow for a negative dot product.
 */
#include "engine/core/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// A zero quaternion has no direction to keep and becomes the identity.
Quaternion Normalized(Quaternion q) {
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return n > 0 ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : Quaternion{};
}
}  // namespace

Quaternion Quaternion::operator*(const Quaternion& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    Vector3 u{x, y, z};
    // Same result as q * v * inverse(q) for a unit q, with two cross products.
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 a = axis.normalized();
    // A quaternion holds half the angle: 90 degrees about y gives y = w = 0.7071.
    float half = deg * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // b and -b are one rotation; a negative dot product means -b is the nearer to a.
    const float sign = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.0f ? -1.0f : 1.0f;
    Quaternion q{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                 a.w + (sign * b.w - a.w) * t};
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return n > 0.0f ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : b;
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): rotation matrix elements of Y * X * Z.
    float m12 = 2.0f * (y * z - w * x);
    // Rounding can push the sine just past 1, where asin returns NaN.
    float sinX = std::clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey;
    float ez;
    // Beyond about 89.2 degrees of pitch, y and z turn about nearly the same axis, so the whole
    // turn goes to y and z is 0.
    if (std::abs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0.0f;
    }
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return {wrap(ex * kRadToDeg), wrap(ey * kRadToDeg), wrap(ez * kRadToDeg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.magnitude() == 0.0f)
        return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // An up parallel to forward leaves no sideways axis; the x axis stands in for up.
    if (r.magnitude() == 0.0f)
        r = Vector3::Cross(Vector3{1, 0, 0}, f).normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f.
    float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch divides by s, four times the component it takes from the root, and the tests
    // pick one well away from zero. No turn at all gives trace 3, s = 4 and w = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return Normalized(q);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    // min keeps a dot product rounded past 1 from making acos NaN. Poses 90 degrees apart have d =
    // 0.7071, whose acos of 45 degrees doubles to 90.
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

}  // namespace engine
