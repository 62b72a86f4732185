#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// A rasterised glyph: 8-bit coverage rows from the top, placed against the pen on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // pen to the bitmap's left edge, pixels
    int top = 0;   // baseline up to the bitmap's top edge, pixels
    float advance = 0.0f;
    std::vector<uint8_t> coverage;
};

struct FontMetrics {
    float ascender = 0.0f;   // pixels above the baseline
    float descender = 0.0f;  // pixels below it, positive
    float lineHeight = 0.0f;
};

// One font file opened with FreeType. Styles the file lacks are synthesised: bold by thickening the
// outline, italic by slanting it.
class FontFace {
public:
    // `snapToRows`: FreeType's light hinter lines horizontal strokes up with pixel rows, for a face
    // whose own hints leave thin strokes straddling two rows at small sizes.
    explicit FontFace(const std::filesystem::path& file, bool snapToRows = false);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool HasGlyph(char32_t codepoint) const;
    FontMetrics Metrics(int pixelSize);
    GlyphBitmap Rasterize(char32_t codepoint, int pixelSize, bool embolden, bool slant);

private:
    void SetSize(int pixelSize);

    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
    int size_ = 0;
    bool snapToRows_ = false;
};

}  // namespace engine
