#pragma once

#include <cstddef>
#include <vector>

#include "engine/draw/PixelRect.h"

namespace engine {

// The parts of the screen a frame draws again, as a few rectangles: two small changes far apart
// (a particle fading in at the top, another gone at the bottom) redraw their own pixels, not the
// screen between them. Rectangles that overlap, or lie so close that one would cost little more
// than two, become one: the rectangles never overlap, so a camera whose effect redraws all of its
// picture lies in one of them.
class DirtyRegion {
public:
    // Each rectangle costs a clear, the draws that reach it and a copy to the window.
    static constexpr size_t MAX_RECTS = 8;
    // What joining two rectangles may add in pixels, for one redraw instead of two.
    static constexpr int JOIN_SLACK = 64 * 64;

    void Add(PixelRect r);
    void Clear() { rects_.clear(); }
    // Keeps only what lies inside `area`.
    void Clip(PixelRect area);

    bool empty() const { return rects_.empty(); }
    bool Intersects(PixelRect r) const;
    // The one rectangle around all of it.
    PixelRect bounds() const;
    const std::vector<PixelRect>& rects() const { return rects_; }

private:
    std::vector<PixelRect> rects_;
};

}  // namespace engine
