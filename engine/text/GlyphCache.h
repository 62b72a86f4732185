#pragma once

#include <cstdint>
#include <future>
#include <unordered_map>

#include "engine/core/math/Rect.h"
#include "engine/text/FontSet.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Text.h"

namespace engine {

// A glyph in the atlas, sized in pixels.
struct GlyphInfo {
    Rect uv;  // top edge at uv.y (see GlyphAtlas)
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    float advance = 0.0f;
};

// Rasterises glyphs on first use, per code point, pixel size and style, into the atlas. The bold
// style takes the family's bold file when fontconfig has one; italic is always slanted.
class GlyphCache {
public:
    // The fonts may still be loading: the first glyph waits for them.
    explicit GlyphCache(std::future<FontSet> fonts);

    const GlyphInfo& Get(char32_t codepoint, int pixelSize, FontStyle style);
    // Whether the glyph is in the atlas already (a later Get rasterises nothing).
    bool Has(char32_t codepoint, int pixelSize, FontStyle style) const;
    // Rasterises the glyphs the fonts were asked for since the last call (Font::TakeGlyphRequests).
    void RasterizeRequested();
    FontMetrics Metrics(int pixelSize) { return fonts().regular->Metrics(pixelSize); }
    GlyphAtlas& atlas() { return atlas_; }
    // Counts atlas resets: a frame built across one must be built again.
    uint64_t generation() const { return generation_; }

private:
    FontSet& fonts();
    static uint64_t Key(char32_t codepoint, int pixelSize, FontStyle style);

    std::future<FontSet> loading_;
    FontSet fonts_;
    GlyphAtlas atlas_;
    std::unordered_map<uint64_t, GlyphInfo> glyphs_;
    uint64_t generation_ = 0;
};

}  // namespace engine
