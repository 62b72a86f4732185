#pragma once

#include <memory>
#include <string>

#include "engine/text/FontFace.h"

namespace engine {

// The faces text is drawn with: the family's regular file and its bold one (null when fontconfig
// has none: bold is then thickened from the regular outlines), and the face of the box-drawing
// characters (null when missing: the family draws them).
struct FontSet {
    std::unique_ptr<FontFace> regular;
    std::unique_ptr<FontFace> bold;
    std::unique_ptr<FontFace> lines;

    // The face for a character in a style, and whether its bold must be thickened from it.
    FontFace& FaceFor(char32_t codepoint, bool bold, bool& thicken);

    // `family` empty: FontLocator's default (NanumGothic). Safe on any thread: the platform loads
    // the fonts while its window opens.
    static FontSet Load(const std::string& family);
};

}  // namespace engine
