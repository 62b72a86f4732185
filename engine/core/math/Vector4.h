/*
 * Four plain floats, zero by default, compared exactly, component by component.
 */
#pragma once

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace engine
