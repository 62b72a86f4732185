#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resource.h"

namespace engine {

enum class FilterMode { POINT, BILINEAR, TRILINEAR };

// An RGBA8 picture. Rows run from the bottom up, the way GL and sprite rectangles count them, so
// pixel (0, 0) is the lower-left corner.
class Texture2D : public Resource {
public:
    // `rgba` holds width * height * 4 bytes; a size that does not match is an error.
    Texture2D(int width, int height, std::vector<uint8_t> rgba);

    static constexpr int MAX_SIDE = 8192;  // pixels a side; larger pictures are refused unread

    // A PNG or JPEG file's bytes; `source` names the file in error messages.
    static std::shared_ptr<Texture2D> Decode(std::string_view encoded, const std::string& source);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    FilterMode filterMode = FilterMode::BILINEAR;

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
