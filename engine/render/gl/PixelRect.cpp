/*
 * Joins, intersects and rounds rectangles on whole pixels; an empty one adds nothing to a union,
 * and rectangles that merely touch intersect to an empty one.
 */
#include "engine/render/gl/PixelRect.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {
int Px(float v) {
    return static_cast<int>(std::lround(v));
}
}  // namespace

PixelRect PixelRect::Union(const PixelRect& o) const {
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
    // Rounds the edges rather than the size, so neighbours still meet: 0..1.5 and 1.5..3 become
    // 0..2 and 2..3, where a rounded width of 2 would push the second to 4.
    return {Px(r.x), Px(r.y), Px(r.x + r.width) - Px(r.x), Px(r.y + r.height) - Px(r.y)};
}

}  // namespace engine::gl
