/*
 * Feeds rectangles to a DirtyRegion and checks the few it keeps: near ones are joined into their
 * common bounds, distant ones stay apart, and none overlap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/draw/DirtyRegion.h"

namespace engine {
namespace {

long long Area(const PixelRect& r) {
    return static_cast<long long>(r.width) * r.height;
}

struct RegionCase {
    const char* what;
    std::vector<PixelRect> added;
    std::vector<PixelRect> expected;
};

TEST(DirtyRegionTest, JoinsWhatOverlapsOrLiesCloseAndKeepsTheRestApart) {
    // In the third case a gap of 2 pixels is bridged. In the fourth the last rectangle joins the
    // first into a height of 605, which then reaches the one at 600, giving 610.
    const RegionCase cases[] = {
        {"far apart", {{0, 0, 70, 70}, {400, 800, 70, 70}}, {{0, 0, 70, 70}, {400, 800, 70, 70}}},
        {"overlapping", {{0, 0, 70, 70}, {60, 60, 70, 70}}, {{0, 0, 130, 130}}},
        {"side by side", {{0, 0, 70, 70}, {72, 0, 70, 70}}, {{0, 0, 142, 70}}},
        {"a join that reaches a third",
         {{0, 0, 10, 10}, {0, 600, 10, 10}, {0, 5, 10, 600}},
         {{0, 0, 10, 610}}},
        {"empty", {{5, 5, 0, 10}}, {}},
    };
    for (const RegionCase& c : cases) {
        DirtyRegion region;
        for (const PixelRect& r : c.added) region.Add(r);
        EXPECT_EQ(region.rects(), c.expected) << c.what;
    }
}

TEST(DirtyRegionTest, ManySpreadOutBecomeAFewThatCoverThemAllWithoutOverlapping) {
    DirtyRegion region;
    std::vector<PixelRect> added;
    for (int i = 0; i < 20; ++i) {
        added.push_back({(i * 137) % 500, (i * 311) % 900, 40, 40});
        region.Add(added.back());
    }
    const std::vector<PixelRect>& rects = region.rects();
    EXPECT_LE(rects.size(), DirtyRegion::MAX_RECTS);
    for (const PixelRect& a : added) {
        long long covered = 0;
        // The kept rectangles don't overlap, as checked below, so their shares of a add up to its
        // area exactly when it is wholly covered; a gap would make the sum too small.
        for (const PixelRect& r : rects) covered += Area(r.Intersect(a));
        EXPECT_EQ(covered, Area(a)) << "each change is drawn again, once";
    }
    for (size_t i = 0; i < rects.size(); ++i) {
        for (size_t k = i + 1; k < rects.size(); ++k) EXPECT_TRUE(rects[i].Intersect(rects[k]).empty());
    }
}

}  // namespace
}  // namespace engine
