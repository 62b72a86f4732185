/*
 * Builds sprites as checked cuts of a texture and works out their size in world units. Create
 * tests the texture, the rectangle and the scale in that order and throws before a sprite exists,
 * so bounds can divide by the scale without a test of its own.
 */
#include "engine/render/Sprite.h"

#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {
std::string Describe(Rect r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g, %g)", static_cast<double>(r.x), static_cast<double>(r.y),
                  static_cast<double>(r.width), static_cast<double>(r.height));
    return text;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture)
        throw std::invalid_argument("Sprite.Create: no texture given for rect " + Describe(rect));
    std::string where = "Sprite.Create on texture \"" + texture->path + "\" (" +
                        std::to_string(texture->width()) + " x " + std::to_string(texture->height()) + ")";
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
        rect.x + rect.width > static_cast<float>(texture->width()) ||
        rect.y + rect.height > static_cast<float>(texture->height())) {
        throw std::invalid_argument(where + ": rect " + Describe(rect) +
                                    " must have a size and lie inside the texture");
    }
    // Written as a negation so that NaN, for which the comparison is false, is refused along with
    // 0 and negatives.
    if (!(pixelsPerUnit > 0)) {
        throw std::invalid_argument(where + ": pixelsPerUnit " + std::to_string(pixelsPerUnit) +
                                    " must be above 0");
    }
    // make_shared cannot reach the private constructor, hence the plain new.
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    return sprite;
}

Rect Sprite::bounds() const {
    Vector2 size = rect_.size() / pixelsPerUnit_;
    // A 200 x 100 rectangle at 100 pixels per unit with pivot (0.5, 0.5) gives (-1, -0.5, 2, 1).
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

}  // namespace engine
