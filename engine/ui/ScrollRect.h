#pragma once

#include <array>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/core/math/Rect.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// A window (viewport, else this object's rect) onto a larger content rect that the player drags.
// CLAMPED keeps the content covering the viewport (content smaller than the viewport stays put, held
// by its pivot); UNRESTRICTED lets it go anywhere. With inertia the content glides on after a drag
// and slows by decelerationRate per second. The content should be a direct child of the viewport
// with a scale of 1, as the offsets are applied in viewport units.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { UNRESTRICTED, CLAMPED };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::CLAMPED;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of speed left after one second
    Event<Vector2> onValueChanged;    // the normalized position, when the content moved

    // 0 at the left / bottom end of the content, 1 at the right / top end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void Reflect(FieldVisitor& v) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* ViewRect() const;
    Rect ContentBounds() const;  // in viewport space
    // What must be added to a content move of `delta` to keep it clamped.
    Vector2 ClampOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 anchoredPosition);

    bool dragging_ = false;
    Vector2 pointerStart_;  // viewport space
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Vector2 velocity_;
};

template <>
struct EnumNames<ScrollRect::MovementType> {
    static constexpr std::array<std::string_view, 2> names{"UNRESTRICTED", "CLAMPED"};
};

}  // namespace engine
