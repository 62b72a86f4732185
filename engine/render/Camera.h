#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SetAndTouch.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Rect.h"

namespace engine {

class ImageEffect;

enum class CameraClearFlags { SOLID_COLOR, DEPTH, NOTHING };
template <>
struct EnumNames<CameraClearFlags> {
    static constexpr std::array<std::string_view, 3> names{"SOLID_COLOR", "DEPTH", "NOTHING"};
};

// A view of the world drawn into a normalised rectangle of the screen. The camera looks along its
// local +Z (left-handed, as the rest of the engine); its scale does not change the view.
//
// Spaces: screen points are pixels from the lower-left corner of the screen (engine::Screen);
// viewport points are (0, 0) to (1, 1) over the camera's pixel rectangle; the z of a screen or
// viewport point is the distance in front of the camera along its view direction, in world units.
class Camera : public Behaviour {
public:
    // The first enabled camera tagged "MainCamera" in depth order, or null.
    static Camera* main();
    // Enabled cameras on active objects, by depth (drawn first to last), then creation order.
    static std::vector<Camera*> allCameras();

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { SetAndTouch(orthographic_, value); }
    float orthographicSize() const { return orthographicSize_; }  // half the view height, world units
    void SetOrthographicSize(float value) { SetAndTouch(orthographicSize_, value); }
    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float value) { SetAndTouch(fieldOfView_, value); }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float value) { SetAndTouch(nearClipPlane_, value); }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float value) { SetAndTouch(farClipPlane_, value); }
    Rect rect() const { return rect_; }  // normalised viewport rectangle on the screen
    void SetRect(Rect value) { SetAndTouch(rect_, value); }
    uint32_t cullingMask() const { return static_cast<uint32_t>(cullingMask_); }  // layer bits drawn
    bool DrawsLayer(int layer) const;  // a layer out of range is never drawn
    void SetCullingMask(uint32_t value) { SetAndTouch(cullingMask_, static_cast<int>(value)); }
    float depth() const { return depth_; }
    void SetDepth(float value) { SetAndTouch(depth_, value); }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color value) { SetAndTouch(backgroundColor_, value); }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags value) { SetAndTouch(clearFlags_, value); }

    // The viewport rectangle in screen pixels, and its width over its height.
    Rect pixelRect() const;
    float aspect() const;

    // GL conventions: camera space looks down -Z (the view matrix flips the engine's +Z), clip
    // space is right-handed with depth -1 at the near plane and 1 at the far plane.
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;

    // A perspective camera maps no point of its own plane (distance 0): x and y come out infinite.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const {
        return ViewportToScreenPoint(WorldToViewportPoint(world));
    }
    Vector3 ScreenToWorldPoint(Vector3 screen) const {
        return ViewportToWorldPoint(ScreenToViewportPoint(screen));
    }

    // The enabled image effects on this camera's object, in the order they apply; none while its
    // PostProcessLayer is switched off.
    std::vector<ImageEffect*> imageEffects() const;

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    float HalfHeightAt(float distance) const;

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    int cullingMask_ = -1;  // every layer; int because scene files store it as one
    float depth_ = 0.0f;
    Color backgroundColor_ = Color::black();
    CameraClearFlags clearFlags_ = CameraClearFlags::SOLID_COLOR;
};

}  // namespace engine
