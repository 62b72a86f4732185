/*
 * Builds transforms and projections, chains them by multiplication and applies them to points and
 * directions. Vectors are columns, so in a product the right-hand matrix acts first. TRS and Ortho
 * start from the identity a default matrix holds and overwrite the cells they need, while
 * Perspective clears it first. Both projections look down negative z and map the near plane to -1
 * and the far plane to 1.
 */
#include "engine/core/math/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace engine {

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
            r.at(row, c) = s;
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // Matrices from TRS and Ortho give w = 1 and need no divide. At w = 0 there is no finite
    // point, and the undivided values come back instead of infinities.
    return w != 0.0f && w != 1.0f ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
}

// Leaves out column 3 and the divide, so translation does not affect a direction; scale still
// changes its length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

// Scales first, then rotates, then translates. q must have unit length, or the rotation terms
// bring in a scale of their own.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // A 90 degree turn about z has z = w = 0.7071, so zz = wz = 0.5 and this column becomes (0, 1,
    // 0) * s.x: x turns to y.
    r.at(0, 0) = (1 - 2 * (yy + zz)) * s.x;
    r.at(1, 0) = 2 * (xy + wz) * s.x;
    r.at(2, 0) = 2 * (xz - wy) * s.x;
    r.at(0, 1) = 2 * (xy - wz) * s.y;
    r.at(1, 1) = (1 - 2 * (xx + zz)) * s.y;
    r.at(2, 1) = 2 * (yz + wx) * s.y;
    r.at(0, 2) = 2 * (xz + wy) * s.z;
    r.at(1, 2) = 2 * (yz - wx) * s.z;
    r.at(2, 2) = (1 - 2 * (xx + yy)) * s.z;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4x4 o;
    // With l = 0 and r = 800 the factor is 0.0025 and the offset -1, so x = 0 lands on -1 and 800
    // on 1. The two bounds of a pair must differ.
    o.at(0, 0) = 2 / (r - l);
    o.at(1, 1) = 2 / (t - b);
    o.at(2, 2) = -2 / (f - n);
    o.at(0, 3) = -(r + l) / (r - l);
    o.at(1, 3) = -(t + b) / (t - b);
    o.at(2, 3) = -(f + n) / (f - n);
    return o;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float n, float f) {
    // Dividing by 360 converts to radians and halves the angle in one step: 90 degrees gives c =
    // 1.
    float c = 1.0f / std::tan(fovYDeg * std::numbers::pi_v<float> / 360.0f);
    Matrix4x4 p;
    // The identity's 1 in the last cell would add to w, which has to be -z alone.
    p.m.fill(0);
    p.at(0, 0) = c / aspect;
    p.at(1, 1) = c;
    // For n = 1 and f = 3 these two cells are -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3
    // gives 3 / 3 = 1.
    p.at(2, 2) = -(f + n) / (f - n);
    p.at(2, 3) = -2 * f * n / (f - n);
    p.at(3, 2) = -1;
    return p;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion; the matrices here are small and few.
    const auto& a = m;
    // Holds the transposed cofactors, not yet divided by the determinant.
    std::array<float, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // First column of the matrix times first row of inv, which reuses cofactors already worked
    // out.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // A matrix without an inverse, such as a TRS with a zero scale, gives the identity, and the
    // caller is not told.
    if (det == 0.0f)
        return r;
    for (size_t i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

}  // namespace engine
