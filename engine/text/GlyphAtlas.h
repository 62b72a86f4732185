#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math/Rect.h"

namespace engine {

// The backend's own texture, as CPU pixels: one byte of coverage a pixel, which the backend draws
// as white of that alpha, so glyphs, plain colour (a solid block) and particles (a soft dot) all
// draw through one texture and join one batch (a quarter of the memory of white RGBA). Shelf-packed. Each
// picture is stored top row first, so in the rects it returns (texture coordinates) the picture's top edge is
// at rect.y and its bottom at rect.y + rect.height.
class GlyphAtlas {
public:
    static constexpr int SIZE = 1024;

    GlyphAtlas();

    // Places a width x height coverage picture (rows from the top); none when the atlas is full.
    std::optional<Rect> Add(int width, int height, const uint8_t* coverage);
    // Forgets every glyph; the white block and the dot stay.
    void Reset();

    Rect whiteUv() const { return white_; }
    Rect dotUv() const { return dot_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Rows [begin, end) changed since the last TakeChangedRows: the backend uploads only those.
    struct RowRange {
        int begin = 0;
        int end = 0;
    };
    RowRange TakeChangedRows();

private:
    void AddFixedPictures();
    void MarkChanged(int begin, int end);

    std::vector<uint8_t> pixels_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    Rect white_;
    Rect dot_;
    RowRange changed_;
};

}  // namespace engine
