#pragma once

#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/PixelRect.h"

namespace engine {

// The overlay pass of a frame (its vertices are screen pixels), kept to find what a later frame
// changed in it: a button fading or a counter ticking redraws its own few pixels, not the screen.
struct OverlaySnapshot {
    struct BatchKey {
        const Texture2D* texture = nullptr;
        bool opaque = false;
        bool fog = false;
        uint32_t count = 0;
        bool operator==(const BatchKey&) const = default;
    };
    std::vector<Vertex> vertices;
    std::vector<BatchKey> batches;

    // The list's overlay pass (the one without a camera); empty when it has none.
    static OverlaySnapshot Take(const DrawList& list);
    // Where this frame differs from `before`: the triangles that changed, where they were and where
    // they are. Batches that no longer line up (a graphic added, removed or retextured) change all
    // of `screen`.
    PixelRect ChangedArea(const OverlaySnapshot& before, PixelRect screen) const;
};

}  // namespace engine
