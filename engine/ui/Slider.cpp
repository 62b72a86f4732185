/*
 * Holds a number between two limits and converts it both ways between value and screen. Set stores
 * a clamped value and UpdateVisuals turns it into anchors; a press or drag goes through
 * UpdateDrag, which measures the pointer along the parent rect and ends in Set again. Both paths
 * meet in a fraction from 0 to 1 counted from minValue, so direction matters only where that
 * fraction is laid out or measured.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ChangeTracker.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Puts the rect's anchors at [from, to] along the axis and across the whole parent the other way.
void SetAnchors(RectTransform& rt, int axis, float from, float to) {
    Vector2 min{0.0f, 0.0f};
    Vector2 max{1.0f, 1.0f};
    AxisOf(min, axis) = from;
    AxisOf(max, axis) = to;
    // Unchanged anchors leave ChangeTracker untouched, so a repeated layout does not count as a
    // change.
    if (rt.anchorMin() == min && rt.anchorMax() == max)
        return;
    rt.SetAnchorMin(min);
    rt.SetAnchorMax(max);
    ChangeTracker::Touch();
}

RectTransform* ParentRect(RectTransform* rt) {
    return rt && rt->parent() ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
}

}  // namespace

int Slider::axis() const {
    return direction == Direction::LEFT_TO_RIGHT || direction == Direction::RIGHT_TO_LEFT ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == Direction::RIGHT_TO_LEFT || direction == Direction::TOP_TO_BOTTOM;
}

float Slider::ClampValue(float v) const {
    // The limits may be given in either order, but std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    // Compared after clamping and rounding, so a drag past the end, or one within the same whole
    // number, tells listeners nothing.
    if (v == value_)
        return;
    // Stored and laid out before the listeners run, so a listener that reads the slider sees the
    // new state.
    value_ = v;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    if (minValue == maxValue)
        return 0.0f;
    // Reversed limits work because both signs flip: with limits 10 to 0 and value 7, -3 / -10
    // gives 0.3. The limits are public and may move after the value was set, hence the clamp.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(minValue + (maxValue - minValue) * v);
}

void Slider::UpdateVisuals() {
    // With n = 0.3 the fill spans 0 to 0.3 and the handle sits at 0.3; reversed, the fill spans
    // 0.7 to 1 and the handle sits at 0.7.
    float n = normalizedValue();
    int a = axis();
    if (fillRect)
        SetAnchors(*fillRect, a, reversed() ? 1.0f - n : 0.0f, reversed() ? 1.0f : n);
    if (handleRect) {
        float at = reversed() ? 1.0f - n : n;
        SetAnchors(*handleRect, a, at, at);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsInteractable() && eventData.button == PointerEventData::InputButton::LEFT;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The handle's parent is the track; the fill's parent serves when there is no handle.
    RectTransform* area = ParentRect(handleRect);
    if (!area)
        area = ParentRect(fillRect);
    if (!area)
        return;
    Rect r = area->rect();
    float length = Along(r.size(), axis());
    auto local = RectTransformUtility::ScreenPointToLocalPoint(*area, eventData.position);
    if (!local || length <= 0.0f)
        return;
    // With r.min at -100, length 200, the pointer at 50 and a grab offset of 10, t is (50 - 10 +
    // 100) / 200 = 0.7; a reversed slider then takes 0.3.
    float t = std::clamp(Along(*local - grabOffset_ - r.min(), axis()) / length, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!MayDrag(eventData))
        return;
    // Cleared on each press, so an offset from an earlier grab cannot shift a press on the track.
    grabOffset_ = {};
    if (handleRect && RectTransformUtility::RectangleContainsScreenPoint(*handleRect, eventData.position)) {
        // Keep the grab point under the finger: the offset from the handle's pivot.
        if (auto local = RectTransformUtility::ScreenPointToLocalPoint(*handleRect, eventData.position)) {
            grabOffset_ = *local;
        }
        // A press on the handle leaves the value alone; only a later drag moves it.
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData))
        UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Reflect hands out value_ directly, past Set, so it is brought into range here. Listeners are
    // not told, and the layout runs even when the value did not change.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::Reflect(FieldVisitor& v) {
    Selectable::Reflect(v);
    v("fillRect", fillRect);
    v("handleRect", handleRect);
    v("direction", direction);
    v("minValue", minValue);
    v("maxValue", maxValue);
    v("wholeNumbers", wholeNumbers);
    v("value", value_);
}

}  // namespace engine
