#pragma once

#include <optional>

#include "engine/core/RectTransform.h"
#include "engine/core/math/Vector2.h"

namespace engine {

// Screen pixels <-> rect-transform space, through the canvas the rect lies on.
class RectTransformUtility {
public:
    // The point of the rect's plane under a screen point, in the rect's local space (the space of
    // rect()); none when the rect is on no enabled canvas or its plane is edge-on to the screen.
    static std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    // The same from a point of the root canvas's local space, given that canvas's local-to-world
    // matrix: for hit tests of many rects on one canvas.
    static std::optional<Vector2> CanvasPointToLocalPoint(const RectTransform& rect,
                                                          const Matrix4x4& canvasToWorld,
                                                          Vector2 canvasPoint);
};

}  // namespace engine
