#include <gtest/gtest.h>

#include <cmath>
#include <future>

#include "engine/text/GlyphCache.h"

namespace engine {
namespace {

struct Strokes {
    int longestRow = 0;     // solid pixels in the fullest row
    int longestColumn = 0;  // solid pixels in the fullest column
};

Strokes SolidStrokes(GlyphCache& cache, const GlyphInfo& g) {
    constexpr int SOLID = 200;
    const auto& px = cache.atlas().pixels();
    const int x0 = static_cast<int>(std::lround(g.uv.x * GlyphAtlas::SIZE));
    const int y0 = static_cast<int>(std::lround(g.uv.y * GlyphAtlas::SIZE));
    auto solid = [&](int x, int y) {
        return px[static_cast<size_t>((y0 + y) * GlyphAtlas::SIZE + x0 + x)] >= SOLID;
    };
    Strokes s;
    for (int y = 0; y < g.height; ++y) {
        int n = 0;
        for (int x = 0; x < g.width; ++x) n += solid(x, y);
        s.longestRow = std::max(s.longestRow, n);
    }
    for (int x = 0; x < g.width; ++x) {
        int n = 0;
        for (int y = 0; y < g.height; ++y) n += solid(x, y);
        s.longestColumn = std::max(s.longestColumn, n);
    }
    return s;
}

// The corner that opens a stage's score line must read at the sizes a phone's menu draws it: a
// solid stroke down and a solid stroke across, in both styles, not a hairline that fades away.
TEST(BoxDrawing, TheCornerHasSolidStrokesAtSmallSizes) {
    GlyphCache cache(std::async(std::launch::deferred, FontSet::Load, std::string()));
    for (int size : {12, 17, 24, 34}) {
        for (FontStyle style : {FontStyle::NORMAL, FontStyle::BOLD}) {
            const GlyphInfo& g = cache.Get(U'\u2514', size, style);
            ASSERT_GT(g.width, 0) << size;
            Strokes s = SolidStrokes(cache, g);
            EXPECT_GE(s.longestRow * 2, g.width) << "across, at " << size << " px";
            EXPECT_GE(s.longestColumn * 2, g.height) << "down, at " << size << " px";
        }
    }
}

}  // namespace
}  // namespace engine
