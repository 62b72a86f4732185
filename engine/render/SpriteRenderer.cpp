/*
 * Passes the sprite, tint and flips to a field visitor after the fields of the base class.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::Reflect(FieldVisitor& v) {
    Renderer::Reflect(v);
    v("sprite", sprite_);
    v("color", color_);
    v("flipX", flipX_);
    v("flipY", flipY_);
}

}  // namespace engine
