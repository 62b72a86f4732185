/*
 * Keeps the registry of enabled graphics and runs their tint fades. CrossFadeColor records the
 * start, target and length of a fade, and Update moves the tint along on later frames until it
 * equals the target. Visible changes are reported to ChangeTracker.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceList.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SetAndTouch.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Built on first use, so it does not depend on the order of static initialisation.
InstanceList<Graphic>& Registry() {
    static InstanceList<Graphic> graphics;
    return graphics;
}

}  // namespace

const std::vector<Graphic*>& Graphic::active() {
    return Registry().items();
}

void Graphic::SetColor(Color value) {
    SetAndTouch(color_, value);
}

void Graphic::CrossFadeColor(Color target, float duration) {
    // A fade that interrupts another starts from the tint reached so far, so the colour does not
    // jump.
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.0f;
    if (duration <= 0.0f)
        tint_ = target;
    ChangeTracker::Touch();
}

void Graphic::Update() {
    if (tint_ == fadeTo_)
        return;
    fadeElapsed_ += Time::unscaledDeltaTime;
    // The end assigns the target exactly, which lets the equality test above stop later updates.
    tint_ = fadeElapsed_ >= fadeDuration_ ? fadeTo_
                                          : Color::Lerp(fadeFrom_, fadeTo_, fadeElapsed_ / fadeDuration_);
    ChangeTracker::Touch();
}

RectTransform* Graphic::rectTransform() const {
    return gameObject()->rectTransform();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::OnEnable() {
    Registry().Add(this);
    ChangeTracker::Touch();
}

void Graphic::OnDisable() {
    Registry().Remove(this);
    ChangeTracker::Touch();
}

void Graphic::Reflect(FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("color", color_);
    v("raycastTarget", raycastTarget);
}

}  // namespace engine
