#pragma once

#include <vector>

#include "engine/core/math/Matrix4x4.h"

namespace engine {

class Camera;
class ImageEffect;
class Renderer;

// What one camera draws in a frame, in order: the backend draws `items` as listed and then
// applies `effects`. Renderers are listed when they are enabled on an active object whose layer
// is in the camera's culling mask; they are ordered by render queue, then sortingOrder, then
// creation order (see Renderer). The pointers hold until the frame's pending destroys run.
struct RenderItem {
    Renderer* renderer;
    Matrix4x4 localToWorld;
};

struct RenderList {
    Camera* camera = nullptr;
    std::vector<RenderItem> items;
    std::vector<ImageEffect*> effects;
    // An effect changes the picture by itself: redraw even when nothing else changed.
    bool animated = false;

    static RenderList Build(Camera& camera);
    // One list per enabled camera, in drawing order (Camera::allCameras).
    static std::vector<RenderList> BuildFrame();
};

}  // namespace engine
