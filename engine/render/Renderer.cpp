#include "engine/render/Renderer.h"

#include <set>

#include "engine/render/CreationOrder.h"

namespace engine {

namespace {
// Renderers leave in OnDisable, before they are marked dead, so every entry is alive.
std::set<Renderer*, CreationOrder>& registry() {
    static std::set<Renderer*, CreationOrder> renderers;
    return renderers;
}
}  // namespace

std::vector<Renderer*> Renderer::enabledRenderers() {
    return {registry().begin(), registry().end()};
}

void Renderer::OnEnable() {
    registry().insert(this);
}

void Renderer::OnDisable() {
    registry().erase(this);
}

void Renderer::Reflect(FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("sortingOrder", sortingOrder_);
}

}  // namespace engine
