#include "engine/core/RectTransform.h"

#include "engine/core/ChangeTracker.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    auto* p = dynamic_cast<const RectTransform*>(parent());
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    Vector2 size = Vector2::Scale(anchorMax - anchorMin, pr.size()) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector3 RectTransform::localPosition() const {
    Rect pr = ParentRect();
    Vector2 anchorRef = pr.min() + Vector2::Scale(pr.size(), anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot));
    Vector2 p = anchorRef + anchoredPosition;
    return {p.x, p.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector3 current = localPosition();
    if (current == p) return;
    anchoredPosition += Vector2{p.x - current.x, p.y - current.y};
    localPosition_.z = p.z;
    ChangeTracker::Touch();
}

// Both follow from the layout formula: the corner minus its anchor point.
Vector2 RectTransform::offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1, 1} - pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 delta = value - offsetMin();
    sizeDelta -= delta;
    anchoredPosition += Vector2::Scale(delta, Vector2{1, 1} - pivot);
    ChangeTracker::Touch();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 delta = value - offsetMax();
    sizeDelta += delta;
    anchoredPosition += Vector2::Scale(delta, pivot);
    ChangeTracker::Touch();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = ParentRect();
    if (axis == Axis::HORIZONTAL) {
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * pr.width;
    } else {
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * pr.height;
    }
    ChangeTracker::Touch();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Matrix4x4 m = localToWorldMatrix();
    return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.y + r.height, 0}),
            m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}), m.MultiplyPoint({r.x + r.width, r.y, 0})};
}

void RectTransform::Reflect(FieldVisitor& v) {
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("pivot", pivot);
    v("sizeDelta", sizeDelta);
    v("anchoredPosition", anchoredPosition);
}

}  // namespace engine
