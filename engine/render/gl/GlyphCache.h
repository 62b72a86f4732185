#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/math/Rect.h"
#include "engine/render/gl/FontFace.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/ui/Text.h"

namespace engine::gl {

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
    // `family` empty: FontLocator's default (NanumGothic).
    explicit GlyphCache(const std::string& family = {});

    const GlyphInfo& Get(char32_t codepoint, int pixelSize, FontStyle style);
    FontMetrics Metrics(int pixelSize) { return regular_->Metrics(pixelSize); }
    GlyphAtlas& atlas() { return atlas_; }
    // Counts atlas resets: a frame built across one must be built again.
    uint64_t generation() const { return generation_; }

private:
    std::unique_ptr<FontFace> regular_;
    std::unique_ptr<FontFace> bold_;  // null: thicken the regular outlines
    GlyphAtlas atlas_;
    std::unordered_map<uint64_t, GlyphInfo> glyphs_;
    uint64_t generation_ = 0;
};

}  // namespace engine::gl
