#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// The tints of a control's states; the target graphic shows stateColor * colorMultiplier.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // seconds of real time

    bool operator==(const ColorBlock&) const = default;
    void Reflect(FieldVisitor& v);
};

// The base of controls (Button, Slider): whether they take input, and the colour of their target
// graphic (the Graphic on the same object when none is set) following the pointer: normal,
// highlighted while the pointer is over it, pressed while it is held down over it, disabled.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class SelectionState { NORMAL, HIGHLIGHTED, PRESSED, DISABLED };

    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& value);
    // Takes input now: interactable, enabled and active.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Graphic* Target() const;
    void ApplyState(bool instant);

    bool interactable_ = true;
    ColorBlock colors_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine
