#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/DirtyRegion.h"
#include "engine/draw/DrawList.h"

namespace engine {

// One pass of a frame as it showed, kept to find what a later frame changed in it: a particle born
// or gone, a button fading, a text moving redraws the pixels it covered and covers, not the pass.
struct PassSnapshot {
    struct Triangle {
        Vertex corners[3];  // as shown: DrawList::ShownVertex
        const Texture2D* texture = nullptr;
        uint32_t flags = 0;  // opaque, fogged
        bool operator==(const Triangle& o) const;
    };
    // More triangles come and gone than this, and all between the first and the last change count
    // as changed: finding them costs more than drawing them.
    static constexpr int MAX_EDITS = 48;

    DrawPass pass;  // its own state; the batch range means nothing here
    Fog fog;        // the frame's, when a batch of the pass is fogged
    std::vector<Triangle> triangles;

    static PassSnapshot Take(const DrawList& list, size_t i);
    // Adds to `out` where this pass, drawn into `viewport`, differs from `before`: the triangles
    // that came and went, where they were and where they are. Triangles kept draw in the same
    // order, so every other pixel shows as it did. False, with nothing added, when the pass's own
    // state changed (its camera, its clear, its effects): then all of it changed.
    bool AddChanges(const PassSnapshot& before, PixelRect viewport, DirtyRegion& out) const;
};

}  // namespace engine
