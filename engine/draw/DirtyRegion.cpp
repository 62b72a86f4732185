/*
 * Keeps a short list of separate rectangles by joining each new one with its neighbours before
 * storing it. Clip and the merge past MAX_RECTS feed their results back through Add, so the same
 * rule holds after them.
 */
#include "engine/draw/DirtyRegion.h"

#include <limits>

namespace engine {

namespace {
long long Area(const PixelRect& r) {
    // Widened before multiplying, so a large rectangle does not overflow int.
    return r.empty() ? 0 : static_cast<long long>(r.width) * r.height;
}

// The pixels a join adds beyond the two rectangles' own.
long long JoinCost(const PixelRect& a, const PixelRect& b) {
    return Area(a.Union(b)) - Area(a) - Area(b) + Area(a.Intersect(b));
}
}  // namespace

void DirtyRegion::Add(PixelRect r) {
    if (r.empty())
        return;
    // A join grows the rectangle, which may then reach others: join until nothing is near.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects_.size(); ++i) {
            // Two 10 x 10 squares 10 pixels apart in a row join: 300 - 200 = 100 extra pixels,
            // within the slack of 4096.
            if (!rects_[i].Intersect(r).empty() || JoinCost(rects_[i], r) <= JOIN_SLACK) {
                r = r.Union(rects_[i]);
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
                joined = true;
                break;
            }
        }
    }
    rects_.push_back(r);
    if (rects_.size() <= MAX_RECTS)
        return;
    // Too many: the two whose join costs least become one.
    size_t best = 0, with = 1;
    long long cheapest = std::numeric_limits<long long>::max();
    for (size_t i = 0; i < rects_.size(); ++i) {
        for (size_t k = i + 1; k < rects_.size(); ++k) {
            if (long long cost = JoinCost(rects_[i], rects_[k]); cost < cheapest) {
                cheapest = cost;
                best = i;
                with = k;
            }
        }
    }
    PixelRect joined = rects_[best].Union(rects_[with]);
    // with is always above best, so erasing it first leaves best's index valid.
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(with));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best));
    // The joined rectangle may now reach others. Nine less two plus one is at most eight, so this
    // call merges no further pair for space.
    Add(joined);
}

void DirtyRegion::Clip(PixelRect area) {
    // Add changes rects_, so the loop needs a list of its own.
    std::vector<PixelRect> all = std::move(rects_);
    rects_.clear();
    for (const PixelRect& r : all) Add(r.Intersect(area));
}

bool DirtyRegion::Intersects(PixelRect r) const {
    for (const PixelRect& d : rects_) {
        if (!d.Intersect(r).empty())
            return true;
    }
    return false;
}

PixelRect DirtyRegion::bounds() const {
    PixelRect all;
    for (const PixelRect& r : rects_) all = all.Union(r);
    return all;
}

}  // namespace engine
