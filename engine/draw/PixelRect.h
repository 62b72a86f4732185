#pragma once

#include <vector>

#include "engine/core/math/Rect.h"

namespace engine {

// A rectangle of whole pixels from the lower left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
    PixelRect Union(const PixelRect& o) const;
    PixelRect Intersect(const PixelRect& o) const;
    // The pixels a rectangle's edges round to.
    static PixelRect Around(Rect r);
};

// Whether the rectangles together cover `area`.
bool Covers(const std::vector<PixelRect>& rects, PixelRect area);

}  // namespace engine
