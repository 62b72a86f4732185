#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerHandlers.h"
#include "game/input/TouchLock.h"

namespace game {

class OverviewPeek;
class ScreenTouch;
class Viewport;

// A goal view's label ("Direction Top", "Direction Left", "Direction Front", a sprite of its world)
// kept in sight: every frame the label stands just outside the playing area's corner farthest from
// the split, labelHeight reference pixels tall whatever the view's pan and zoom, and never outside
// its quadrant, so that neither the split handle nor a pan covers it or pushes it off. This object, a UI
// target on "Main Canvas", stands over it: holding it (or a tap) shows the solid in the overview along the
// view's axis (OverviewPeek). A press holds the touch lock, so it neither pans the view nor deselects an
// item.
class ViewLabel : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
public:
    engine::Ref<engine::SpriteRenderer> label;
    int worldNum = 2;
    float labelHeight = 26.0f;  // reference pixels
    float margin = 6.0f;        // reference pixels between the label and the grid, or the quadrant's edges

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::Ref<ScreenTouch> st_;
    engine::Ref<Viewport> vp_;
    engine::Ref<OverviewPeek> peek_;
    engine::Ref<engine::Camera> UICamera_;
    float floatingPosZ_ = 0.0f;
    TouchLock lock_;
};

}  // namespace game
