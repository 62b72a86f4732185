/*
 * Copies the vertices of passes without a camera, then compares two such copies triangle by
 * triangle and returns one rectangle around all the differences. The copies own their vertices, so
 * the DrawList can be rebuilt between Take and ChangedArea. Textures are kept as bare pointers,
 * used only for comparing.
 */
#include "engine/draw/OverlaySnapshot.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// The pixels a triangle may touch, one more around for filtering and rounding.
PixelRect Bounds(const Vertex* t) {
    float x0 = std::min({t[0].x, t[1].x, t[2].x}), x1 = std::max({t[0].x, t[1].x, t[2].x});
    float y0 = std::min({t[0].y, t[1].y, t[2].y}), y1 = std::max({t[0].y, t[1].y, t[2].y});
    // Corners from x = 10.2 to 19.5 give left 9 and right edge 21, so a width of 12.
    int left = static_cast<int>(std::floor(x0)) - 1, bottom = static_cast<int>(std::floor(y0)) - 1;
    return {left, bottom, static_cast<int>(std::ceil(x1)) + 1 - left,
            static_cast<int>(std::ceil(y1)) + 1 - bottom};
}
}  // namespace

OverlaySnapshot OverlaySnapshot::Take(const DrawList& list) {
    OverlaySnapshot snap;
    for (const DrawPass& pass : list.passes) {
        if (pass.camera)
            continue;
        for (size_t k = pass.firstBatch; k < pass.firstBatch + pass.batchCount; ++k) {
            const DrawBatch& b = list.batches[k];
            snap.batches.push_back({b.texture.get(), b.opaque, b.fog, b.count});
            snap.vertices.insert(snap.vertices.end(), list.vertices.begin() + b.first,
                                 list.vertices.begin() + b.first + b.count);
        }
    }
    return snap;
}

PixelRect OverlaySnapshot::ChangedArea(const OverlaySnapshot& before, PixelRect screen) const {
    // Equal batches have equal counts, so both vertex arrays are equally long and one index serves
    // both below.
    if (batches != before.batches)
        return screen;
    PixelRect changed;
    for (size_t v = 0; v + 2 < vertices.size(); v += 3) {
        if (std::memcmp(&vertices[v], &before.vertices[v], 3 * sizeof(Vertex)) == 0)
            continue;
        changed = changed.Union(Bounds(&vertices[v])).Union(Bounds(&before.vertices[v]));
    }
    // With no triangle changed, this is empty.
    return changed.Intersect(screen);
}

}  // namespace engine
