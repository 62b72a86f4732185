/*
 * Packs coverage pictures left to right on shelves in one square byte buffer, opening a new shelf
 * when the width runs out. Add and Reset widen a pending row range that TakeChangedRows hands over
 * and empties. No picture is freed singly: only Reset gives space back, and glyph rects handed out
 * before it are then stale.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int PADDING = 1;  // keeps bilinear filtering from bleeding a neighbour in
constexpr int DOT = 32;
constexpr float INV = 1.0f / static_cast<float>(GlyphAtlas::SIZE);
}  // namespace

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<size_t>(SIZE * SIZE), 0) {
    AddFixedPictures();
}

void GlyphAtlas::AddFixedPictures() {
    std::vector<uint8_t> solid(16, 255);
    Rect w = *Add(4, 4, solid.data());
    // Sample the block's centre only, so filtering never reaches its edge.
    white_ = {w.x + w.width * 0.5f, w.y + w.height * 0.5f, 0.0f, 0.0f};
    std::vector<uint8_t> dot(static_cast<size_t>(DOT * DOT));
    for (int y = 0; y < DOT; ++y) {
        for (int x = 0; x < DOT; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / DOT * 2.0f - 1.0f;
            float dy = (static_cast<float>(y) + 0.5f) / DOT * 2.0f - 1.0f;
            // Falls from the centre to 0 at distance 1; the corners lie farther out, so the clamp
            // keeps them at 0 before squaring.
            float fall = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            dot[static_cast<size_t>(y * DOT + x)] = static_cast<uint8_t>(fall * fall * 255.0f);
        }
    }
    dot_ = *Add(DOT, DOT, dot.data());
}

std::optional<Rect> GlyphAtlas::Add(int width, int height, const uint8_t* coverage) {
    // Tested before the shelf moves, so an oversized picture leaves the cursor alone. The longest
    // side that fits is 1023, as 1023 + 1 is not over 1024.
    if (width + PADDING > SIZE || height + PADDING > SIZE)
        return std::nullopt;
    if (shelfX_ + width + PADDING > SIZE) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + PADDING > SIZE)
        return std::nullopt;
    int x0 = shelfX_ + PADDING;
    int y0 = shelfY_ + PADDING;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels_[static_cast<size_t>((y0 + y) * SIZE + x0 + x)] = coverage[y * width + x];
        }
    }
    shelfX_ += width + PADDING;
    shelfHeight_ = std::max(shelfHeight_, height + PADDING);
    // A picture 1023 high at the top gives 1 + 1023 + 1 = 1025, hence the cap at SIZE.
    MarkChanged(y0 - PADDING, std::min(y0 + height + PADDING, SIZE));  // the padding is sampled too
    return Rect{static_cast<float>(x0) * INV, static_cast<float>(y0) * INV, static_cast<float>(width) * INV,
                static_cast<float>(height) * INV};
}

void GlyphAtlas::MarkChanged(int begin, int end) {
    // An empty range is replaced, not merged: its begin of 0 would stretch the result to the top
    // row.
    if (changed_.end <= changed_.begin) {
        changed_ = {begin, end};
    } else {
        changed_ = {std::min(changed_.begin, begin), std::max(changed_.end, end)};
    }
}

GlyphAtlas::RowRange GlyphAtlas::TakeChangedRows() {
    RowRange r = changed_;
    changed_ = {};
    return r;
}

void GlyphAtlas::Reset() {
    std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
    MarkChanged(0, SIZE);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    // The cursor is back at the origin, so both pictures land where they were and their rects stay
    // valid.
    AddFixedPictures();
}

}  // namespace engine
