/*
 * Keeps one request queue shared by all fonts: RequestCharactersInTexture appends to it, ignoring
 * empty text and sizes below 1, and TakeGlyphRequests hands it over, leaving it empty.
 */
#include "engine/ui/Font.h"

#include <utility>

namespace engine {

const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> font = std::make_shared<Font>("Default");
    return font;
}

void Font::RequestCharactersInTexture(std::string characters, int pixelSize, FontStyle style) {
    if (characters.empty() || pixelSize <= 0)
        return;
    requests_.push_back({std::move(characters), pixelSize, style});
}

std::vector<Font::GlyphRequest> Font::TakeGlyphRequests() {
    return std::exchange(requests_, {});
}

}  // namespace engine
