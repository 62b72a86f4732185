/*
 * Keeps the registry of enabled cameras and works out what each one sees: its pixel rectangle, its
 * GL matrices and the mapping of points between world, viewport and screen. OnEnable and OnDisable
 * feed the registry, and allCameras sorts a copy of it, from which main picks. The point
 * conversions don't use the matrices: both directions take the view's size from HalfHeightAt and
 * aspect, so one undoes the other. Screen size is read on each call, so nothing here needs
 * refreshing after a resize.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Layers.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/PostProcessLayer.h"

namespace engine {

// The range test comes first because shifting by a negative count is undefined. A mask of 5
// (binary 101) draws layers 0 and 2.
bool Camera::DrawsLayer(int layer) const {
    return layer >= 0 && layer < Layers::COUNT && (cullingMask() >> layer & 1u) != 0;
}

namespace {
// Cameras leave in OnDisable, before they are marked dead, so every entry is alive.
InstanceList<Camera>& enabledCameras() {
    static InstanceList<Camera> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    for (Camera* c : allCameras()) {
        if (c->gameObject()->tag == "MainCamera")
            return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = enabledCameras().items();
    // A stable sort, so cameras of equal depth keep their registry order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return cameras;
}

void Camera::OnEnable() {
    enabledCameras().Add(this);
}

void Camera::OnDisable() {
    enabledCameras().Remove(this);
}

Rect Camera::pixelRect() const {
    auto w = static_cast<float>(Screen::width);
    auto h = static_cast<float>(Screen::height);
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    // A rectangle without height counts as square, which avoids a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

float Camera::HalfHeightAt(float distance) const {
    if (orthographic_)
        return orthographicSize_;
    // Dividing by 360 halves the angle and turns degrees into radians at once: 60 degrees at
    // distance 10 gives 10 * tan(30°), about 5.77.
    return distance * std::tan(fieldOfView_ * std::numbers::pi_v<float> / 360.0f);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic_)
        return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
    float h = orthographicSize_;
    float w = h * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane_, farClipPlane_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    Matrix4x4 flipZ;
    flipZ.at(2, 2) = -1.0f;
    // The flip is applied after the inverse: a point 5 units ahead ends at z = -5, as GL expects.
    return flipZ * Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = transform()->rotation().inverse() * (world - transform()->position());
    // Behind a perspective camera the half sizes are negative, so x and y come out mirrored and
    // may still lie within 0 to 1; callers must check z too.
    float halfHeight = HalfHeightAt(local.z);
    float halfWidth = halfHeight * aspect();
    return {0.5f + local.x / (2.0f * halfWidth), 0.5f + local.y / (2.0f * halfHeight), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float halfHeight = HalfHeightAt(viewport.z);
    float halfWidth = halfHeight * aspect();
    Vector3 local{(viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight,
                  viewport.z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

std::vector<ImageEffect*> Camera::imageEffects() const {
    // Only a layer that is present and inactive suppresses the effects; an object without one
    // keeps them.
    if (const auto* layer = gameObject()->GetComponent<PostProcessLayer>();
        layer && !layer->isActiveAndEnabled())
        return {};
    std::vector<ImageEffect*> effects = gameObject()->GetComponents<ImageEffect>();
    std::erase_if(effects, [](const ImageEffect* e) { return !e->isActiveAndEnabled(); });
    return effects;
}

void Camera::Reflect(FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("orthographic", orthographic_);
    v("orthographicSize", orthographicSize_);
    v("fieldOfView", fieldOfView_);
    v("nearClipPlane", nearClipPlane_);
    v("farClipPlane", farClipPlane_);
    v("rect", rect_);
    v("cullingMask", cullingMask_);
    v("depth", depth_);
    v("backgroundColor", backgroundColor_);
    v("clearFlags", clearFlags_);
}

}  // namespace engine
