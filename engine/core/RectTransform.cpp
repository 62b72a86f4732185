/*
 * Derives the rectangle and local position from the layout fields on each call, asking the parent
 * for its rectangle, so a parent's change reaches its children without any update step. The
 * setters work the formula backwards: they adjust the stored fields until the derived value is the
 * one asked for. Of the inherited position only z is used.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/ChangeTracker.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    auto* p = dynamic_cast<const RectTransform*>(parent());
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    // With anchors 0 to 1 in a parent 200 wide, a sizeDelta of -20 gives a width of 180; a pivot
    // of 0.5 then puts x at -90.
    Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, pr.size()) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector3 RectTransform::localPosition() const {
    Rect pr = ParentRect();
    Vector2 anchorRef =
        pr.min() + Vector2::Scale(pr.size(), anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_));
    Vector2 p = anchorRef + anchoredPosition_;
    return {p.x, p.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector3 current = localPosition();
    if (current == p)
        return;
    // The anchor point does not move here, so adding the difference to anchoredPosition lands on
    // p.
    anchoredPosition_ += Vector2{p.x - current.x, p.y - current.y};
    localPosition_.z = p.z;
    ChangeTracker::Touch();
}

// Both follow from the layout formula: the corner minus its anchor point.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Only the lower-left corner moves. With size 100, pivot 0.5 and position 0, going from -50 to
    // -30 makes the size 80 and the position 10, so offsetMax stays 50.
    Vector2 delta = value - offsetMin();
    sizeDelta_ -= delta;
    anchoredPosition_ += Vector2::Scale(delta, Vector2{1, 1} - pivot_);
    ChangeTracker::Touch();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 delta = value - offsetMax();
    sizeDelta_ += delta;
    // The pivot's share of the growth keeps offsetMin where it was.
    anchoredPosition_ += Vector2::Scale(delta, pivot_);
    ChangeTracker::Touch();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = ParentRect();
    if (axis == Axis::HORIZONTAL) {
        // Solves the size formula for sizeDelta: 150 wide with anchors 0 to 1 in a parent of 200
        // stores -50.
        sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * pr.width;
    } else {
        sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * pr.height;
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
    // Visitors may write (scene files, animation curves, copies): through the setters, so that a
    // change is marked like any other.
    Vector2 anchorMin = anchorMin_, anchorMax = anchorMax_, pivot = pivot_, sizeDelta = sizeDelta_,
            anchoredPosition = anchoredPosition_;
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("pivot", pivot);
    v("sizeDelta", sizeDelta);
    v("anchoredPosition", anchoredPosition);
    // A value the visitor left alone equals its field, so its setter marks no change.
    SetAnchorMin(anchorMin);
    SetAnchorMax(anchorMax);
    SetPivot(pivot);
    SetSizeDelta(sizeDelta);
    SetAnchoredPosition(anchoredPosition);
}

}  // namespace engine
