#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPoint(const RectTransform& rect,
                                                                     Vector2 screenPoint) {
    auto* canvas = rect.GetComponentInParent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled())
        return std::nullopt;
    Canvas* root = canvas->rootCanvas();
    return CanvasPointToLocalPoint(rect, root->transform()->localToWorldMatrix(),
                                   root->ScreenToCanvas(screenPoint));
}

std::optional<Vector2> RectTransformUtility::CanvasPointToLocalPoint(const RectTransform& rect,
                                                                     const Matrix4x4& canvasToWorld,
                                                                     Vector2 onCanvas) {
    // The canvas plane is seen straight on: the screen point is a line along the canvas's z axis.
    // Meet that line with the rect's own plane, so rects turned in depth are hit where they are drawn.
    Matrix4x4 canvasToRect = rect.worldToLocalMatrix() * canvasToWorld;
    Vector3 p = canvasToRect.MultiplyPoint({onCanvas.x, onCanvas.y, 0.0f});
    Vector3 d = canvasToRect.MultiplyVector({0.0f, 0.0f, 1.0f});
    if (std::abs(d.z) < 1e-6f)
        return std::nullopt;
    float t = -p.z / d.z;
    return Vector2{p.x + d.x * t, p.y + d.y * t};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    auto local = ScreenPointToLocalPoint(rect, screenPoint);
    return local && rect.rect().Contains(*local);
}

}  // namespace engine
