#pragma once

#include <memory>

#include "engine/core/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite in its object's local XY plane, the pivot at the object's origin, tinted.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> value) { SetAndTouch(sprite_, std::move(value)); }
    Color color() const { return color_; }
    void SetColor(Color value) { SetAndTouch(color_, value); }
    // Mirror the picture around the pivot; the bounds stay where they are.
    bool flipX() const { return flipX_; }
    void SetFlipX(bool value) { SetAndTouch(flipX_, value); }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool value) { SetAndTouch(flipY_, value); }

    void Reflect(FieldVisitor& v) override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
