#pragma once

#include <array>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value in [minValue, maxValue] shown by a fill and a handle and set by pressing or dragging
// along the slider. fillRect spans from the start to the value; handleRect sits at the value; both
// are laid out in their parents (the fill area and the handle slide area). The value changes only
// through SetValue, which clamps (and rounds, for whole numbers) and tells onValueChanged.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LEFT_TO_RIGHT;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;
    int axis() const;
    bool reversed() const;

    float value_ = 0.0f;
    Vector2 grabOffset_;  // where on the handle the press began, so the handle does not jump
};

template <>
struct EnumNames<Slider::Direction> {
    static constexpr std::array<std::string_view, 4> names{"LEFT_TO_RIGHT", "RIGHT_TO_LEFT", "BOTTOM_TO_TOP",
                                                           "TOP_TO_BOTTOM"};
};

}  // namespace engine
