/*
 * Sets an image's sprite through SetAndTouch and shows a visitor the sprite and frame width after
 * Graphic's own fields.
 */
#include "engine/ui/Image.h"

#include <utility>

#include "engine/core/SetAndTouch.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> value) {
    SetAndTouch(sprite_, std::move(value));
}

void Image::Reflect(FieldVisitor& v) {
    Graphic::Reflect(v);
    v("sprite", sprite_);
    v("frameWidth", frameWidth);
}

}  // namespace engine
