#include "engine/render/Renderer.h"

#include "engine/core/InstanceList.h"

namespace engine {

namespace {
// Renderers leave in OnDisable, before they are marked dead, so every entry is alive.
InstanceList<Renderer>& registry() {
    static InstanceList<Renderer> renderers;
    return renderers;
}
}  // namespace

std::vector<Renderer*> Renderer::enabledRenderers() {
    return registry().items();
}

void Renderer::OnEnable() {
    registry().Add(this);
}

void Renderer::OnDisable() {
    registry().Remove(this);
}

void Renderer::Reflect(FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("sortingOrder", sortingOrder_);
    v("materialRenderQueue", materialRenderQueue);
}

}  // namespace engine
