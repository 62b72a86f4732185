#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

// Something a canvas draws in its object's rectangle: the base of Image and Text. The picture's
// colour is color() times tint(); the tint is what a Selectable fades between its colour states, so
// the authored colour stays as set. Only graphics with raycastTarget take pointer events.
class Graphic : public Behaviour {
public:
    bool raycastTarget = true;

    Color color() const { return color_; }
    void SetColor(Color value);
    Color tint() const { return tint_; }
    // Fades the tint to `target` over `duration` seconds of real time (0: at once).
    void CrossFadeColor(Color target, float duration);
    Color drawColor() const { return color_ * tint_; }

    // Null when the object has a plain Transform: such a graphic is never hit.
    RectTransform* rectTransform() const;
    // The nearest canvas on this object or above it; null when it is not under one.
    Canvas* canvas() const;

    // Enabled graphics on active objects, in creation order.
    static const std::vector<Graphic*>& active();

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
};

}  // namespace engine
