#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/FontStyle.h"

namespace engine {

// A typeface a text is set in. The renderer rasterises a glyph the first time a text shows it; a
// font can be asked for characters ahead of that, so that a text appearing in the middle of a
// timed scene does not stall its first frame. Requests are kept until the renderer takes them at
// the start of its next frame.
class Font {
public:
    struct GlyphRequest {
        std::string characters;  // UTF-8
        int pixelSize = 0;
        FontStyle style = FontStyle::NORMAL;
    };

    explicit Font(std::string fontName) : name(std::move(fontName)) {}

    // The family the platform loaded (every text is drawn with it).
    static const std::shared_ptr<Font>& Default();

    // Asks for the glyphs of `characters` at `pixelSize` screen pixels in `style`.
    void RequestCharactersInTexture(std::string characters, int pixelSize, FontStyle style);
    // The requests made since the last call, in order; the renderer calls it.
    static std::vector<GlyphRequest> TakeGlyphRequests();

    const std::string name;

private:
    static inline std::vector<GlyphRequest> requests_;
};

}  // namespace engine
