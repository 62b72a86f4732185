#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"

namespace engine {

// A transform laid out in its parent's rectangle, in canvas units:
//   size        = (anchorMax - anchorMin) * parentSize + sizeDelta
//   pivot point = parentRect.min + parentSize * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// `rect` is the rectangle relative to the pivot: (-pivot * size, size). A rect transform whose
// parent is not one lays out in an empty parent rectangle, so its size is its sizeDelta.
class RectTransform : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition;

    Rect rect() const;
    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    // Distance of the lower-left / upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    enum class Axis { HORIZONTAL, VERTICAL };
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Lower-left, upper-left, upper-right, lower-right corners in world space.
    std::array<Vector3, 4> GetWorldCorners() const;

    void Reflect(FieldVisitor& v) override;

private:
    Rect ParentRect() const;
};

}  // namespace engine
