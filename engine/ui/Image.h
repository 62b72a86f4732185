#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UI picture: the sprite stretched over the object's rect, tinted by the graphic's colour; a
// plain rectangle of that colour when it has no sprite. With a frameWidth it draws only a frame of
// that many canvas units along the inside of its rect (the same part of the sprite, if any), so a
// colour painted on it outlines what lies inside; it is hit over its whole rect all the same.
class Image : public Graphic {
public:
    float frameWidth = 0.0f;  // 0: the whole rect

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> value);

    void Reflect(FieldVisitor& v) override;

private:
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
