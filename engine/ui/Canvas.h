#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Camera.h"

namespace engine {

enum class RenderMode { SCREEN_SPACE_OVERLAY, SCREEN_SPACE_CAMERA };
template <>
struct EnumNames<RenderMode> {
    static constexpr std::array<std::string_view, 2> names{"SCREEN_SPACE_OVERLAY", "SCREEN_SPACE_CAMERA"};
};

// The surface UI graphics are laid out and drawn on. A root canvas (one with no canvas above it)
// covers the screen, or its camera's viewport, and owns its object's rect transform: the rect is
// that area in canvas units (pixels / scaleFactor, the factor of a CanvasScaler on the object, else
// 1), centred on the object. An overlay canvas is placed in pixels and drawn over every camera;
// a camera canvas faces its camera at planeDistance, scaled to fill the view, so world points of
// that camera and canvas points agree. A canvas below another is only a group of its graphics.
//
// Layout follows the screen each time UpdateAll runs (the event system runs it every frame before
// hit testing; the renderer should too, after LateUpdate), and once when the canvas is enabled.
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::SCREEN_SPACE_OVERLAY;
    Ref<Camera> worldCamera;  // SCREEN_SPACE_CAMERA; without one the canvas behaves as an overlay
    float planeDistance = 100.0f;
    int sortingOrder = 0;  // higher is drawn later, on top

    Canvas* rootCanvas();
    bool isRootCanvas() const;
    float scaleFactor() const;
    // The screen area the root canvas covers, in pixels.
    Rect pixelRect() const;
    // Screen pixels <-> the root canvas's local space (canvas units, origin at its centre).
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    // Whether this root canvas is drawn over `other`: overlays over camera canvases, then the
    // deeper camera, the higher sortingOrder, the nearer plane, and at last the later canvas.
    bool DrawsOver(const Canvas& other) const;

    void UpdateLayout();
    static void UpdateAll();
    // Canvases that have woken (Awake ran) and are not destroyed, enabled or not, in creation order.
    static const std::vector<Canvas*>& all();

    void Reflect(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const Canvas* Root() const;
    Camera* ViewCamera() const;
    // The same answers for a canvas already known to be its own root, without walking the ancestors
    // again: layout runs for every root canvas on every frame.
    Camera* RootViewCamera() const;
    float RootScaleFactor(Vector2 pixelSize) const;

    int drawnSortingOrder_ = 0;
};

}  // namespace engine
