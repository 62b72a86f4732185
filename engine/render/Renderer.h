#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SetAndTouch.h"

namespace engine {

// Base of everything a camera draws. Renderers draw queue by queue (opaque geometry first, then
// the transparent queue), within a queue by sortingOrder, then in creation order.
class Renderer : public Behaviour {
public:
    static constexpr int GEOMETRY_QUEUE = 2000;
    static constexpr int TRANSPARENT_QUEUE = 3000;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int value) { SetAndTouch(sortingOrder_, value); }
    // The queue of the renderer's kind of shader.
    virtual int renderQueue() const { return TRANSPARENT_QUEUE; }
    // A queue set on the material; -1 draws in the shader's own (renderQueue()).
    int materialRenderQueue = -1;
    int drawnQueue() const { return materialRenderQueue >= 0 ? materialRenderQueue : renderQueue(); }

    // Enabled renderers on active objects, in creation order.
    static std::vector<Renderer*> enabledRenderers();

    void Reflect(FieldVisitor& v) override;

protected:
    Renderer() = default;
    void OnEnable() final;
    void OnDisable() final;

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
