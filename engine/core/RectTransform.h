#pragma once

#include <array>

#include "engine/core/SetAndTouch.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"

namespace engine {

// A transform laid out in its parent's rectangle, in canvas units:
//   size        = (anchorMax - anchorMin) * parentSize + sizeDelta
//   pivot point = parentRect.min + parentSize * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// `rect` is the rectangle relative to the pivot: (-pivot * size, size). A rect transform whose
// parent is not one lays out in an empty parent rectangle, so its size is its sizeDelta.
// The layout fields change through their setters, which tell the change tracker.
class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value) { SetAndTouch(anchorMin_, value); }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value) { SetAndTouch(anchorMax_, value); }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value) { SetAndTouch(pivot_, value); }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value) { SetAndTouch(sizeDelta_, value); }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value) { SetAndTouch(anchoredPosition_, value); }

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

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_;
};

}  // namespace engine
