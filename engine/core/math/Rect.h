/*
 * Holds a rectangle as a corner and a size and derives the other points from them; the size is not
 * checked, and a negative one serves to mirror texture coordinates.
 */
#pragma once

#include "engine/core/math/Vector2.h"

namespace engine {

// Axis-aligned rectangle by its minimum corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The left and lower edges count as inside, the right and upper ones do not; a zero or
    // negative size contains no point.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
