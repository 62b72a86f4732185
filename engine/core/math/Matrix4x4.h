#pragma once

#include <array>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

// Column-major 4 x 4 matrix (m[column * 4 + row]), the layout GL takes as it is.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;  // with the perspective divide
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 inverse() const;

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
};

}  // namespace engine
