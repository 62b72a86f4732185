#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// A component's 120 x 120 picture: white line art on transparency, rows from the top (as PNG
// stores them). The unit square's lattice point (u, v) sits at pixel (10 + 100u, 10 + 100v) from the
// lower-left corner, strokes are 10 pixels wide, so the art keeps a 5-pixel margin on every side
// and the grid point (5, 5) of the sprite's pivot lies on the stroke's outer edge.
std::vector<uint8_t> DrawComponentPicture(const std::string& name);

inline constexpr int PICTURE_SIZE = 120;

}  // namespace tools
