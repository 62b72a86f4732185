/*
 * Finds or rasterises the glyph for a code point, size and style and places it in the atlas. A
 * full atlas is emptied together with the map and generation_ goes up, so positions and references
 * handed out before that no longer hold.
 */
#include "engine/render/gl/GlyphCache.h"

#include <stdexcept>

#include "engine/render/gl/FontLocator.h"

namespace engine::gl {

GlyphCache::GlyphCache(const std::string& family) {
    auto regular = FontLocator::Find(family, false);
    if (regular.empty()) throw std::runtime_error("Text: fontconfig found no font; install fonts-nanum");
    regular_ = std::make_unique<FontFace>(regular);
    // Bold is optional: if the lookup finds nothing or the regular file again, bold_ stays null
    // and Get thickens the regular outlines.
    auto bold = FontLocator::Find(family, true);
    if (!bold.empty() && bold != regular) bold_ = std::make_unique<FontFace>(bold);
}

const GlyphInfo& GlyphCache::Get(char32_t codepoint, int pixelSize, FontStyle style) {
    bool bold = style == FontStyle::BOLD || style == FontStyle::BOLD_AND_ITALIC;
    bool italic = style == FontStyle::ITALIC || style == FontStyle::BOLD_AND_ITALIC;
    // The code point fills the low 32 bits, the size starts at bit 32 and the style at bit 56, so
    // sizes must stay below 2^24. An 'A' at 16 pixels gives 0x1000000041 before the style.
    uint64_t key = static_cast<uint64_t>(codepoint) | static_cast<uint64_t>(pixelSize) << 32 |
                   static_cast<uint64_t>(style) << 56;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;

    FontFace& face = bold && bold_ ? *bold_ : *regular_;
    // A character the face lacks is drawn as U+FFFD but stored under the code point asked for.
    // Control characters keep their own code.
    char32_t shown = face.HasGlyph(codepoint) || codepoint < 0x20 ? codepoint : U'\uFFFD';
    GlyphBitmap bm = face.Rasterize(shown, pixelSize, bold && !bold_, italic);
    GlyphInfo info{{}, bm.width, bm.height, bm.left, bm.top, bm.advance};
    // A blank glyph such as a space takes no atlas room and only carries its advance.
    if (bm.width > 0 && bm.height > 0) {
        auto placed = atlas_.Add(bm.width, bm.height, bm.coverage.data());
        if (!placed) {
            // Full: start over with the glyphs the next frames ask for.
            atlas_.Reset();
            glyphs_.clear();
            ++generation_;
            placed = atlas_.Add(bm.width, bm.height, bm.coverage.data());
        }
        if (placed) info.uv = *placed;
    }
    return glyphs_.emplace(key, info).first->second;
}

}  // namespace engine::gl
