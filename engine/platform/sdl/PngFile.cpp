/*
 * Copies a picture's rows in reverse order into a second buffer and hands that to stb_image_write,
 * turning a failed write into an exception.
 */
#include "engine/platform/sdl/PngFile.h"

#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

void WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgbaBottomUp) {
    auto stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> topDown(rgbaBottomUp.size());
    for (int y = 0; y < height; ++y) {
        // Output row y comes from row height - 1 - y: with height 3, row 0 copies source row 2.
        // rgbaBottomUp must hold width * height * 4 bytes.
        auto from =
            rgbaBottomUp.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(height - 1 - y) * stride);
        std::copy(from, from + static_cast<ptrdiff_t>(stride),
                  topDown.begin() + static_cast<ptrdiff_t>(y * stride));
    }
    if (!stbi_write_png(file.c_str(), width, height, 4, topDown.data(), static_cast<int>(stride))) {
        throw std::runtime_error("Screenshot: cannot write " + file.string() +
                                 "; check that its folder exists");
    }
}

}  // namespace engine
