/*
 * Measures the painted part of a picture and scales a group of pieces so that their painted parts
 * fill a given span. InkOf answers in pixels while FitDrawing expects grid units, so a caller
 * converts in between.
 */
#include "game/shelf/SlotPicture.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace game {

std::optional<InkBox> InkOf(const engine::Texture2D& picture) {
    int minX = picture.width(), minY = picture.height(), maxX = -1, maxY = -1;
    const std::vector<uint8_t>& rgba = picture.pixels();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (rgba[static_cast<size_t>((y * picture.width() + x) * 4 + 3)] == 0)
                continue;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0)
        return std::nullopt;
    // The upper corner is one past the last pixel: painted columns 2 to 5 give 2 and 6, a width of
    // 4.
    return InkBox{{static_cast<float>(minX), static_cast<float>(minY)},
                  {static_cast<float>(maxX + 1), static_cast<float>(maxY + 1)}};
}

SlotPictureLayout FitDrawing(const std::vector<SlotPiece>& pieces, float span) {
    SlotPictureLayout layout;
    if (pieces.empty())
        return layout;
    engine::Vector2 lo = pieces[0].corner + pieces[0].ink.min;
    engine::Vector2 hi = pieces[0].corner + pieces[0].ink.max;
    for (const SlotPiece& p : pieces) {
        lo = {std::min(lo.x, p.corner.x + p.ink.min.x), std::min(lo.y, p.corner.y + p.ink.min.y)};
        hi = {std::max(hi.x, p.corner.x + p.ink.max.x), std::max(hi.y, p.corner.y + p.ink.max.y)};
    }
    const engine::Vector2 drawn = hi - lo;
    // The tiny floor avoids a division by zero when nothing has any extent. A drawing of 4 by 2
    // with span 100 gets scale 25 and size 100 by 50.
    const float scale = span / std::max({drawn.x, drawn.y, 1e-6f});
    layout.size = drawn * scale;
    // One side serves all pieces, so they are expected to share the side of the first.
    layout.side = pieces[0].side * scale;
    for (const SlotPiece& p : pieces) layout.corners.push_back((p.corner - lo) * scale);
    return layout;
}

}  // namespace game
