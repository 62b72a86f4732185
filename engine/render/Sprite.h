#pragma once

#include <memory>
#include <string>

#include "engine/core/Resource.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A rectangle of a texture shown at a size in world units. Immutable once made: renderers may
// share it.
class Sprite : public Resource {
public:
    // `rect` in texture pixels from the lower-left corner, inside the texture; `pivot` normalised
    // within the rectangle ((0.5, 0.5) is its centre); `pixelsPerUnit` texture pixels per world unit.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f);

    std::string name;

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The area the sprite covers in its renderer's local units, the pivot at the origin.
    Rect bounds() const;

private:
    Sprite() = default;

    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
