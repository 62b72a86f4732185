/*
 * Measures and rasterises the glyphs of one font file through its own FreeType library and face.
 * Metrics and Rasterize both set the face's current size first, and a glyph is loaded into the
 * face's single slot, so calls on one object must not overlap. Rasterize adjusts the outline in
 * that slot, renders it and copies the result out.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <stdexcept>

namespace engine {

namespace {
FT_Face Face(void* f) {
    return static_cast<FT_Face>(f);
}
// FreeType gives these values in 26.6 fixed point: 96 becomes 1.5 pixels.
float FromFixed(FT_Pos v) {
    return static_cast<float>(v) / 64.0f;
}
}  // namespace

FontFace::FontFace(const std::filesystem::path& file, bool snapToRows) : snapToRows_(snapToRows) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0)
        throw std::runtime_error("Text: FreeType does not start");
    library_ = lib;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, file.c_str(), 0, &face) != 0) {
        // The destructor does not run when the constructor throws, so the library is released
        // here.
        FT_Done_FreeType(lib);
        throw std::runtime_error("Text: cannot open font file " + file.string() + "; name another font");
    }
    face_ = face;
}

FontFace::~FontFace() {
    FT_Done_Face(Face(face_));
    FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void FontFace::SetSize(int pixelSize) {
    if (pixelSize == size_)
        return;
    FT_Set_Pixel_Sizes(Face(face_), 0, static_cast<FT_UInt>(pixelSize));
    size_ = pixelSize;
}

bool FontFace::HasGlyph(char32_t codepoint) const {
    return FT_Get_Char_Index(Face(face_), codepoint) != 0;
}

FontMetrics FontFace::Metrics(int pixelSize) {
    SetSize(pixelSize);
    const FT_Size_Metrics& m = Face(face_)->size->metrics;
    return {FromFixed(m.ascender), -FromFixed(m.descender), FromFixed(m.height)};
}

GlyphBitmap FontFace::Rasterize(char32_t codepoint, int pixelSize, bool embolden, bool slant) {
    SetSize(pixelSize);
    FT_Face face = Face(face_);
    GlyphBitmap out;
    const FT_Int32 hinting = snapToRows_ ? FT_LOAD_TARGET_LIGHT : FT_LOAD_DEFAULT;
    if (FT_Load_Char(face, codepoint, FT_LOAD_NO_BITMAP | hinting) != 0)
        return out;
    FT_GlyphSlot slot = face->glyph;
    out.advance = FromFixed(slot->advance.x);
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (embolden) {
            // A 28th of the em, in 1/64 pixels: at size 28 the strength is about 64, so the
            // outline and the advance grow by one pixel.
            FT_Pos strength = FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 28;
            FT_Outline_Embolden(&slot->outline, strength);
            out.advance += FromFixed(strength);
        }
        if (slant) {
            // In 16.16 fixed point the shear is 0.21875: a point 16 pixels above the baseline
            // moves 3.5 to the right.
            FT_Matrix shear{0x10000, 0x3800, 0, 0x10000};  // about 12 degrees
            FT_Outline_Transform(&slot->outline, &shear);
        }
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return out;
    const FT_Bitmap& bm = slot->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.coverage.resize(static_cast<size_t>(out.width * out.height));
    for (int y = 0; y < out.height; ++y) {
        // Rows lie pitch bytes apart, which can be more than the width, so each is copied on its
        // own into the tightly packed coverage.
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        std::copy(row, row + out.width, out.coverage.begin() + static_cast<ptrdiff_t>(y * out.width));
    }
    return out;
}

}  // namespace engine
