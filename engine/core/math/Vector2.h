/*
 * Supplies flat vector arithmetic for screen points and texture coordinates: the operators return
 * new values, and the compound forms and Distance are built on them.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Compares exactly, so values that differ by a rounding error are unequal and a NaN equals
    // nothing.
    constexpr bool operator==(const Vector2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is not clamped, so values outside 0 to 1 run on along the line: from 2 to 6, t = 1.5 gives
    // 8.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

}  // namespace engine
