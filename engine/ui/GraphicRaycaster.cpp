#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

struct Hit {
    Graphic* graphic;
    Canvas* root;
    std::vector<int> drawPath;  // sibling indices from the root canvas down: later paths draw on top
};

std::vector<int> DrawPath(const Transform* t, const Transform* root) {
    std::vector<int> path;
    for (; t && t != root; t = t->parent()) path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// What every graphic of one canvas shares in a raycast, worked out once.
struct CanvasView {
    Canvas* canvas;
    Canvas* root;
    bool covers;    // the screen point is on the root canvas's area
    Vector2 point;  // the screen point in the root canvas's space
    Matrix4x4 rootToWorld;
};

const CanvasView& ViewOf(std::vector<CanvasView>& views, Canvas* canvas, Vector2 screenPoint) {
    for (const auto& v : views) {
        if (v.canvas == canvas)
            return v;
    }
    Canvas* root = canvas->rootCanvas();
    return views.emplace_back(CanvasView{canvas, root, root->pixelRect().Contains(screenPoint),
                                         root->ScreenToCanvas(screenPoint),
                                         root->transform()->localToWorldMatrix()});
}

// The nearest canvas on the object or above it. Canvases are few: matching their objects is much
// cheaper than asking every component on the way up whether it is one.
Canvas* CanvasAbove(const Transform* t) {
    const auto& canvases = Canvas::all();
    for (; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        for (Canvas* c : canvases) {
            if (c->gameObject() == go)
                return c;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<Hit> hits;
    std::vector<CanvasView> views;
    for (Graphic* g : Graphic::active()) {
        if (!g->raycastTarget)
            continue;
        RectTransform* rt = g->rectTransform();
        Canvas* canvas = rt ? CanvasAbove(rt) : nullptr;
        if (!canvas || !canvas->isActiveAndEnabled())
            continue;
        const CanvasView& view = ViewOf(views, canvas, screenPoint);
        if (!view.covers)
            continue;
        auto local = RectTransformUtility::CanvasPointToLocalPoint(*rt, view.rootToWorld, view.point);
        if (!local || !rt->rect().Contains(*local))
            continue;
        hits.push_back({g, view.root, DrawPath(rt, view.root->transform())});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.root != b.root)
            return a.root->DrawsOver(*b.root);
        return b.drawPath < a.drawPath;
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (const Hit& h : hits) results.push_back({h.graphic->gameObject(), h.graphic, screenPoint});
    return results;
}

}  // namespace engine
