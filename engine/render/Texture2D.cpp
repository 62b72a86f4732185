/*
 * Turns encoded image bytes into bottom-up RGBA pixels. Decode checks the input length, then the
 * size in the header, then decodes, flips the rows and hands the buffer to the constructor, which
 * checks the byte count for callers that bring their own pixels too.
 */
#include "engine/render/Texture2D.h"

#include <stb_image.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "engine/resources/Resources.h"

namespace engine {

Texture2D::Texture2D(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    // The size is read from pixels_ because rgba has already been moved from. The product is
    // formed in size_t, as int could overflow for large sides.
    if (width <= 0 || height <= 0 ||
        pixels_.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4u) {
        throw std::invalid_argument("Texture2D of " + std::to_string(width) + " x " + std::to_string(height) +
                                    " given " + std::to_string(pixels_.size()) +
                                    " bytes: it needs width * height * 4 bytes of RGBA");
    }
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::string_view encoded, const std::string& source) {
    // stb_image takes the length as an int, so a longer buffer would not survive the casts below.
    if (encoded.size() > static_cast<size_t>(INT_MAX)) {
        throw ResourceError("Image " + source + " is too large to decode (" + std::to_string(encoded.size()) +
                            " bytes)");
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    // The header alone says how much decoding would take: refuse a huge picture before paying for it.
    if (stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()),
                              static_cast<int>(encoded.size()), &w, &h, &channels) &&
        (w > MAX_SIDE || h > MAX_SIDE)) {
        throw ResourceError("Image " + source + " declares " + std::to_string(w) + " x " + std::to_string(h) +
                            " pixels, more than the " + std::to_string(MAX_SIDE) + " x " +
                            std::to_string(MAX_SIDE) + " a texture may have");
    }
    // The final 4 asks for RGBA whatever the file holds. A header that could not be read passes
    // the check above, and the failed decode is then reported here.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()),
                                          static_cast<int>(encoded.size()), &w, &h, &channels, 4);
    if (!data) {
        throw ResourceError("Cannot decode image " + source + ": " + stbi_failure_reason() +
                            "; save it as an 8-bit PNG or a baseline JPEG");
    }
    // The file stores the top row first; flip it so that row 0 is the bottom.
    auto rowBytes = static_cast<size_t>(w) * 4u;
    std::vector<uint8_t> rgba(rowBytes * static_cast<size_t>(h));
    for (size_t row = 0; row < static_cast<size_t>(h); ++row) {
        // With h = 3, row 0 copies the file's row 2 and row 2 copies its row 0.
        const stbi_uc* from = data + (static_cast<size_t>(h) - 1 - row) * rowBytes;
        std::copy(from, from + rowBytes, rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
    }
    stbi_image_free(data);
    return std::make_shared<Texture2D>(w, h, std::move(rgba));
}

}  // namespace engine
