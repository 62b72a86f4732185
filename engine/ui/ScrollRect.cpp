/*
 * Scrolls content by dragging, gliding or setting a normalized position. Drags and glides first
 * pass their move through ClampOffset, and every route ends in SetContentPosition, which applies
 * the enabled axes and notifies listeners. ContentBounds supplies the viewport-space box behind
 * both clamping and normalized positions. LateUpdate measures speed during a drag and spends it as
 * a glide afterwards.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

constexpr float STOP_SPEED = 1.0f;  // canvas units per second below which a glide ends

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    return viewport ? viewport.get() : gameObject()->rectTransform();
}

// Needs a non-null content; the callers check it before coming here.
Rect ScrollRect::ContentBounds() const {
    RectTransform* view = ViewRect();
    Matrix4x4 toView = view->worldToLocalMatrix() * content->localToWorldMatrix();
    Rect r = content->rect();
    constexpr float INF = std::numeric_limits<float>::infinity();
    Vector2 lo{INF, INF};
    Vector2 hi{-INF, -INF};
    // All four corners are mapped, since rotated content can have its extremes at any of them.
    for (Vector2 corner : {r.min(), r.max(), Vector2{r.x, r.y + r.height}, Vector2{r.x + r.width, r.y}}) {
        Vector2 p = toView.MultiplyPoint({corner.x, corner.y, 0.0f}).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized around its pivot, so it stays put.
    Rect viewRect = view->rect();
    Rect b{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    if (b.width < viewRect.width) {
        // The missing width is shared out by the pivot: content 40 wide at x 30 in a view 100
        // wide, with pivot 0.5, moves its edge by 30 to x 0 and counts as 100 wide.
        b.x -= (viewRect.width - b.width) * content->pivot().x;
        b.width = viewRect.width;
    }
    if (b.height < viewRect.height) {
        b.y -= (viewRect.height - b.height) * content->pivot().y;
        b.height = viewRect.height;
    }
    return b;
}

Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
    if (movementType == MovementType::UNRESTRICTED)
        return {};
    Rect b = ContentBounds();
    Rect v = ViewRect()->rect();
    Vector2 offset;
    // Returns the correction that closes a gap at either end. With a view of 0 to 100 and content
    // at -200 to 100, a move of -30 brings the right edge to 70, so 30 is returned.
    auto axis = [](float lo, float hi, float viewLo, float viewHi) {
        if (lo > viewLo)
            return viewLo - lo;
        if (hi < viewHi)
            return viewHi - hi;
        return 0.0f;
    };
    if (horizontal)
        offset.x = axis(b.x + delta.x, b.x + b.width + delta.x, v.x, v.x + v.width);
    if (vertical)
        offset.y = axis(b.y + delta.y, b.y + b.height + delta.y, v.y, v.y + v.height);
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 anchoredPosition) {
    Vector2 p = content->anchoredPosition();
    if (horizontal)
        p.x = anchoredPosition.x;
    if (vertical)
        p.y = anchoredPosition.y;
    // An unchanged position raises no event, so listeners hear only of real moves, and they run
    // after the new position is set.
    if (p == content->anchoredPosition())
        return;
    content->SetAnchoredPosition(p);
    ChangeTracker::Touch();
    onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content)
        return {};
    Rect b = ContentBounds();
    Rect v = ViewRect()->rect();
    auto axis = [](float lo, float size, float viewLo, float viewSize) {
        // There is no scroll range to divide by here, so the result is just one end or the other.
        if (size <= viewSize)
            return viewLo > lo ? 1.0f : 0.0f;
        // With the content's edge at -50, width 300 and a view of 0 to 100, this gives 50 / 200 =
        // 0.25.
        return (viewLo - lo) / (size - viewSize);
    };
    return {axis(b.x, b.width, v.x, v.width), axis(b.y, b.height, v.y, v.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    if (!content)
        return;
    Rect b = ContentBounds();
    Rect v = ViewRect()->rect();
    // The content's lower-left edge for the wanted position, and the move that puts it there.
    float x = v.x - value.x * (b.width - v.width);
    // Inverts normalizedPosition: 0.25 of a 200 unit range puts the edge 50 units before the
    // view's. Values outside 0 to 1 are not clamped.
    float y = v.y - value.y * (b.height - v.height);
    SetContentPosition(content->anchoredPosition() + Vector2{x - b.x, y - b.y});
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!content || eventData.button != PointerEventData::InputButton::LEFT)
        return;
    // From the press, not from where the drag threshold was passed: the content stays under the finger.
    auto local = RectTransformUtility::ScreenPointToLocalPoint(*ViewRect(), eventData.pressPosition);
    if (!local)
        return;
    // Set only once the press point has been resolved, so OnDrag can rely on both start positions.
    dragging_ = true;
    velocity_ = {};
    pointerStart_ = *local;
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !content)
        return;
    auto local = RectTransformUtility::ScreenPointToLocalPoint(*ViewRect(), eventData.position);
    if (!local)
        return;
    // Measured from the start of the drag rather than from the last event, so rounding and
    // clamping do not build up, and the content meets the pointer again when it returns from
    // beyond an end.
    Vector2 target = contentStart_ + (*local - pointerStart_);
    target += ClampOffset(target - content->anchoredPosition());
    SetContentPosition(target);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content)
        return;
    float dt = Time::unscaledDeltaTime;
    if (dt <= 0.0f)
        return;
    if (dragging_) {
        // The glide speed follows the recent drag speed.
        Vector2 speed = (content->anchoredPosition() - previousPosition_) / dt;
        // Blending evens out uneven pointer movement: a frame of 0.02 s takes 20% of the new
        // speed, and frames of 0.1 s or more take it whole.
        velocity_ = Vector2::Lerp(velocity_, speed, std::min(1.0f, dt * 10.0f));
    } else if (inertia && velocity_ != Vector2{}) {
        // Raising the rate to the frame time makes the slowdown independent of frame rate: two
        // steps of 0.5 s leave the same share as one of 1 s.
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
        if (velocity_.magnitude() < STOP_SPEED)
            velocity_ = {};
        Vector2 step = velocity_ * dt;
        Vector2 offset = ClampOffset(step);
        // Hitting an end stops the glide along that axis.
        if (offset.x != 0.0f)
            velocity_.x = 0.0f;
        if (offset.y != 0.0f)
            velocity_.y = 0.0f;
        SetContentPosition(content->anchoredPosition() + step + offset);
    } else {
        velocity_ = {};
    }
    // Stored after any glide step, so the next drag measures only movement made since this frame.
    previousPosition_ = content->anchoredPosition();
}

void ScrollRect::Reflect(FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("content", content);
    v("viewport", viewport);
    v("horizontal", horizontal);
    v("vertical", vertical);
    v("movementType", movementType);
    v("inertia", inertia);
    v("decelerationRate", decelerationRate);
}

}  // namespace engine
