/*
 * Turns each camera into a self-contained draw list by copying the enabled renderers, dropping
 * those on layers the camera doesn't draw, sorting the rest and capturing their matrices.
 */
#include "engine/render/RenderList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderList RenderList::Build(Camera& camera) {
    RenderList list;
    list.camera = &camera;
    std::vector<Renderer*> renderers = Renderer::enabledRenderers();  // creation order
    std::erase_if(renderers,
                  [&camera](const Renderer* r) { return !camera.DrawsLayer(r->gameObject()->layer()); });
    // The sort must be stable: it compares only queue and sortingOrder, so equal renderers keep
    // the creation order they came in. A material queue of 2500 lands between geometry and
    // transparent, whatever the sortingOrder.
    std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
        if (a->drawnQueue() != b->drawnQueue())
            return a->drawnQueue() < b->drawnQueue();
        return a->sortingOrder() < b->sortingOrder();
    });
    list.items.reserve(renderers.size());
    for (Renderer* r : renderers) list.items.push_back({r, r->transform()->localToWorldMatrix()});
    list.effects = camera.imageEffects();
    list.animated = std::any_of(list.effects.begin(), list.effects.end(),
                                [](const ImageEffect* e) { return e->animated(); });
    return list;
}

std::vector<RenderList> RenderList::BuildFrame() {
    std::vector<RenderList> frame;
    for (Camera* camera : Camera::allCameras()) frame.push_back(Build(*camera));
    return frame;
}

}  // namespace engine
