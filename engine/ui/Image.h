#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UI picture: the sprite stretched over the object's rect, tinted by the graphic's colour; a
// plain rectangle of that colour when it has no sprite.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> value);

    void Reflect(FieldVisitor& v) override;

private:
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
