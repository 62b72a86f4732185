/*
 * Looks glyphs up by a packed key and, on a miss, picks a face, rasterises and places the result
 * in the atlas. RasterizeRequested fills the cache through the same Get. When the atlas is full,
 * atlas and map are emptied together and the generation rises.
 */
#include "engine/text/GlyphCache.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Font.h"

namespace engine {

GlyphCache::GlyphCache(std::future<FontSet> fonts) : loading_(std::move(fonts)) {}

FontSet& GlyphCache::fonts() {
    // get() leaves the future invalid, so later calls skip the wait.
    if (loading_.valid())
        fonts_ = loading_.get();  // rethrows what loading threw
    return fonts_;
}

uint64_t GlyphCache::Key(char32_t codepoint, int pixelSize, FontStyle style) {
    // Code point in bits 0 to 31, size from 32, style from 56: 'A' at 16 in BOLD gives
    // 0x0100001000000041. A size of 2^24 or more would run into the style bits.
    return static_cast<uint64_t>(codepoint) | static_cast<uint64_t>(pixelSize) << 32 |
           static_cast<uint64_t>(style) << 56;
}

bool GlyphCache::Has(char32_t codepoint, int pixelSize, FontStyle style) const {
    return glyphs_.contains(Key(codepoint, pixelSize, style));
}

void GlyphCache::RasterizeRequested() {
    for (const Font::GlyphRequest& request : Font::TakeGlyphRequests()) {
        for (char32_t c : DecodeUtf8(request.characters)) Get(c, request.pixelSize, request.style);
    }
}

const GlyphInfo& GlyphCache::Get(char32_t codepoint, int pixelSize, FontStyle style) {
    bool bold = style == FontStyle::BOLD || style == FontStyle::BOLD_AND_ITALIC;
    bool italic = style == FontStyle::ITALIC || style == FontStyle::BOLD_AND_ITALIC;
    const uint64_t key = Key(codepoint, pixelSize, style);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end())
        return it->second;

    bool thicken = false;
    FontFace& face = fonts().FaceFor(codepoint, bold, thicken);
    char32_t shown = face.HasGlyph(codepoint) || codepoint < 0x20 ? codepoint : U'\uFFFD';
    GlyphBitmap bm = face.Rasterize(shown, pixelSize, thicken, italic);
    GlyphInfo info{{}, bm.width, bm.height, bm.left, bm.top, bm.advance};
    // A glyph without pixels takes no atlas space but is still cached for its advance.
    if (bm.width > 0 && bm.height > 0) {
        auto placed = atlas_.Add(bm.width, bm.height, bm.coverage.data());
        if (!placed) {
            // Full: start over with the glyphs the next frames ask for.
            atlas_.Reset();
            glyphs_.clear();
            ++generation_;
            placed = atlas_.Add(bm.width, bm.height, bm.coverage.data());
        }
        if (placed)
            info.uv = *placed;
    }
    // The reference survives later inserts, but not the clear in a later Get that finds the atlas
    // full.
    return glyphs_.emplace(key, info).first->second;
}

}  // namespace engine
