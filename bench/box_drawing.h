#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "bench/frame_trace.h"
#include "engine/draw/DrawList.h"

namespace bench {

// One batch of a box: drawn blended unless opaque (then writing depth), fogged or not, with a
// texture of that size (a coverage-only one, as the glyph atlas, or a picture's colours).
struct BoxBatch {
    bool opaque = false, fog = false, coverage = false;
    int textureWidth = 1, textureHeight = 1;
    uint32_t first = 0, count = 0;
};

// What a perspective camera draws in its box in one frame, taken from the game's own draw list:
// its vertices as the GPU reads them, its batches, its matrices and fog, and its anti-aliasing.
struct BoxDrawing {
    TraceRect box;
    int samples = 1;
    bool depth = false;
    std::array<float, 16> viewProjection{}, view{};
    std::array<float, 4> background{}, fogColor{};
    std::array<float, 3> fogParams{};  // start, end, density
    int fogMode = 0;                   // as the fog program reads it: 0 none
    std::vector<engine::Vertex> vertices;
    std::vector<BoxBatch> batches;

    int quads() const { return static_cast<int>(vertices.size() / 6); }
};

void WriteBoxDrawing(const std::filesystem::path& file, const BoxDrawing& drawing);
BoxDrawing ReadBoxDrawing(const std::filesystem::path& file);

}  // namespace bench
