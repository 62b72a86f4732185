#pragma once

#include <memory>
#include <string>

#include "engine/text/FontFace.h"

namespace engine {

// The faces text is drawn with: the family's regular file and its bold one (null when fontconfig
// has none: bold is then thickened from the regular outlines).
struct FontSet {
    std::unique_ptr<FontFace> regular;
    std::unique_ptr<FontFace> bold;

    // `family` empty: FontLocator's default (NanumGothic). Safe on any thread: the platform loads
    // the fonts while its window opens.
    static FontSet Load(const std::string& family);
};

}  // namespace engine
