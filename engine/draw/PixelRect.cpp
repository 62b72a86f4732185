/*
 * Does the whole-pixel rectangle arithmetic for finding and joining screen areas. A rectangle
 * holds its left and bottom edges but not its right and top ones, so neighbours can share an edge
 * without sharing a pixel.
 */
#include "engine/draw/PixelRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int Px(float v) {
    return static_cast<int>(std::lround(v));
}
}  // namespace

PixelRect PixelRect::Union(const PixelRect& o) const {
    // An empty rectangle's position must not stretch the result, so a union can be built up from
    // an empty start.
    if (empty())
        return o;
    if (o.empty())
        return *this;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    return x1 > x0 && y1 > y0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
}

PixelRect PixelRect::Around(Rect r) {
    // Edges are rounded, not the size, so rectangles that meet still meet: x = 0.4 with width 10.2
    // runs from 0 to 11.
    return {Px(r.x), Px(r.y), Px(r.x + r.width) - Px(r.x), Px(r.y + r.height) - Px(r.y)};
}

// A handful of cameras: a brute-force grid test.
bool Covers(const std::vector<PixelRect>& rects, PixelRect area) {
    std::vector<int> xs{area.x, area.x + area.width};
    std::vector<int> ys{area.y, area.y + area.height};
    for (const PixelRect& r : rects) {
        xs.insert(xs.end(), {r.x, r.x + r.width});
        ys.insert(ys.end(), {r.y, r.y + r.height});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // No rectangle's edge runs through a grid cell, so its lower left pixel answers for all of it.
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t k = 0; k + 1 < ys.size(); ++k) {
            int cx = xs[i], cy = ys[k];
            // Repeated edges make cells without pixels, and cells outside the area don't matter.
            if (xs[i + 1] == cx || ys[k + 1] == cy || cx < area.x || cy < area.y ||
                cx >= area.x + area.width || cy >= area.y + area.height) {
                continue;
            }
            bool inside = std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) {
                return cx >= r.x && cy >= r.y && cx < r.x + r.width && cy < r.y + r.height;
            });
            if (!inside)
                return false;
        }
    }
    return true;
}

}  // namespace engine
