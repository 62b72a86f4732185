#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One level of a mipmap chain: RGBA8, rows from the bottom up like Texture2D.
struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// The level below a width x height RGBA8 picture: each side halved (rounded down, at least 1), each
// texel the picture filtered linearly at that texel's centre, edges clamped. This is the blit a GL
// driver's glGenerateMipmap runs; made here, the driver compiles no blit shaders for it, which on a
// software rasteriser cost tens of milliseconds per texture shape.
MipLevel HalveForMipmap(const uint8_t* rgba, int width, int height);

}  // namespace engine
