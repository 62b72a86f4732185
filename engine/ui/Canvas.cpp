/*
 * Places root canvases over the screen or a camera's viewport, and converts between screen pixels
 * and canvas units. Questions asked of a nested canvas go up to the outermost canvas above it,
 * whose camera and scaler decide the area and the factor. UpdateAll walks the registry that Awake
 * and OnDestroy maintain and lays out the active canvases. Changes to size, sorting order or
 * enabled state are reported to ChangeTracker, whose version the event system compares before it
 * reuses a mouse hit.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <numbers>

#include "engine/core/Application.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceList.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {

InstanceList<Canvas>& Registry() {
    static InstanceList<Canvas> canvases;
    return canvases;
}

Rect PixelRectOf(const Camera* cam) {
    if (cam)
        return cam->pixelRect();
    return {0.0f, 0.0f, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

}  // namespace

const std::vector<Canvas*>& Canvas::all() {
    return Registry().items();
}

const Canvas* Canvas::Root() const {
    const Canvas* root = this;
    // Goes on to the top rather than stopping at the first canvas found, so the outermost one
    // wins, even if it is disabled.
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        if (auto* c = t->gameObject()->GetComponent<Canvas>())
            root = c;
    }
    return root;
}

Canvas* Canvas::rootCanvas() {
    return const_cast<Canvas*>(Root());
}

bool Canvas::isRootCanvas() const {
    return Root() == this;
}

Camera* Canvas::ViewCamera() const {
    return Root()->RootViewCamera();
}

Camera* Canvas::RootViewCamera() const {
    // Null stands for overlay throughout this class, including a camera canvas whose camera is
    // unset.
    return renderMode == RenderMode::SCREEN_SPACE_CAMERA ? worldCamera.get() : nullptr;
}

float Canvas::scaleFactor() const {
    const Canvas* root = Root();
    return root->RootScaleFactor(PixelRectOf(root->RootViewCamera()).size());
}

float Canvas::RootScaleFactor(Vector2 pixelSize) const {
    auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled())
        return 1.0f;
    return scaler->ScaleFactorFor(pixelSize);
}

Rect Canvas::pixelRect() const {
    return PixelRectOf(ViewCamera());
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint) const {
    // With a 1080 x 1920 area at the origin and factor 2, screen point (740, 960) is 200 pixels
    // right of the centre and gives (100, 0).
    return (screenPoint - pixelRect().center()) / scaleFactor();
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint) const {
    return pixelRect().center() + canvasPoint * scaleFactor();
}

bool Canvas::DrawsOver(const Canvas& other) const {
    Camera* mine = ViewCamera();
    Camera* theirs = other.ViewCamera();
    if ((mine == nullptr) != (theirs == nullptr))
        return mine == nullptr;
    if (mine && theirs && mine->depth() != theirs->depth())
        return mine->depth() > theirs->depth();
    if (sortingOrder != other.sortingOrder)
        return sortingOrder > other.sortingOrder;
    // Plane distance counts only between camera canvases; overlays with equal sorting order go
    // straight to the instance id.
    if (mine && planeDistance != other.planeDistance)
        return planeDistance < other.planeDistance;
    // Ids break the last tie, so two different canvases never both claim to be on top.
    return instanceId() > other.instanceId();
}

void Canvas::UpdateLayout() {
    // Checked before the root test, so a nested canvas reports a new sorting order too.
    if (sortingOrder != drawnSortingOrder_) {
        drawnSortingOrder_ = sortingOrder;
        ChangeTracker::Touch();
    }
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt || !isRootCanvas())
        return;
    Camera* cam = RootViewCamera();
    Rect px = PixelRectOf(cam);
    float scale = RootScaleFactor(px.size());
    Vector2 size = px.size() / scale;
    // Writing and touching only on a difference keeps the change count still while the screen is,
    // which lets the event system skip raycasts.
    if (rt->anchorMin() != Vector2{} || rt->anchorMax() != Vector2{} || rt->pivot() != Vector2{0.5f, 0.5f} ||
        rt->sizeDelta() != size) {
        rt->SetAnchorMin({});
        rt->SetAnchorMax({});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta(size);
        ChangeTracker::Touch();
    }
    if (size.y <= 0.0f)
        return;  // a minimised window: keep the last placement
    if (cam) {
        const Transform* eye = cam->transform();
        Quaternion facing = eye->rotation();
        // Half the field of view in radians: degrees / 2 * pi / 180.
        float halfFov = cam->fieldOfView() * std::numbers::pi_v<float> / 360.0f;
        float viewHeight =
            cam->orthographic() ? 2.0f * cam->orthographicSize() : 2.0f * planeDistance * std::tan(halfFov);
        // World size of one canvas unit: an orthographic size of 5 shows 10 world units, so a
        // canvas 1920 units high gets 10 / 1920, about 0.0052.
        float unit = viewHeight / size.y;
        rt->SetPosition(eye->position() + facing * Vector3{0.0f, 0.0f, planeDistance});
        rt->SetRotation(facing);
        rt->SetLocalScale({unit, unit, unit});
    } else {
        Vector2 centre = px.center();
        rt->SetPosition({centre.x, centre.y, 0.0f});
        rt->SetRotation(Quaternion::identity());
        // Size was divided by this scale above, so the scaled rect covers the pixel area again.
        rt->SetLocalScale({scale, scale, scale});
    }
}

void Canvas::UpdateAll() {
    // Layout creates and destroys nothing, so the list stays as it is while walked.
    for (Canvas* c : Registry().items()) {
        if (c->isActiveAndEnabled())
            c->UpdateLayout();
    }
}

void Canvas::Awake() {
    Registry().Add(this);
}

void Canvas::OnEnable() {
    UpdateLayout();
}

void Canvas::OnDisable() {
    ChangeTracker::Touch();
}

void Canvas::OnDestroy() {
    Registry().Remove(this);
}

void Canvas::Reflect(FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("renderMode", renderMode);
    v("worldCamera", worldCamera);
    v("planeDistance", planeDistance);
    v("sortingOrder", sortingOrder);
}

}  // namespace engine
