#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Writes RGBA8 pixels whose rows run from the bottom up (as GL reads them) to a PNG file, top row
// first as viewers expect. Throws naming the file when it cannot be written.
void WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgbaBottomUp);

}  // namespace engine
