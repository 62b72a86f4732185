#pragma once

#include <optional>
#include <vector>

#include "engine/core/math/Vector2.h"

namespace engine {
class Texture2D;
}

namespace game {

// The drawn part of a picture: from the lower-left corner of its first pixel with any alpha to the
// upper-right corner of its last, in pixels from the picture's lower left. None when nothing is drawn.
struct InkBox {
    engine::Vector2 min;
    engine::Vector2 max;
};
std::optional<InkBox> InkOf(const engine::Texture2D& picture);

// One component picture of an item's picture, in grid units: its square's lower-left corner and
// side, and its drawn part measured from that corner.
struct SlotPiece {
    engine::Vector2 corner;
    float side = 0.0f;
    InkBox ink;
};

// The pieces scaled so that what they draw together spans `span` (the larger of its width and
// height), with the drawing's lower-left corner at (0, 0): `size` is the drawing's, `corners` and
// `side` the pieces' squares.
struct SlotPictureLayout {
    engine::Vector2 size;
    float side = 0.0f;
    std::vector<engine::Vector2> corners;
};
SlotPictureLayout FitDrawing(const std::vector<SlotPiece>& pieces, float span);

}  // namespace game
