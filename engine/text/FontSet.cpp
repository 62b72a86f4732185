/*
 * Opens the faces text is drawn with, then picks one for each character: the lines face for
 * box-drawing characters it has, otherwise the bold or regular one. Only a missing regular font is
 * an error.
 */
#include "engine/text/FontSet.h"

#include <stdexcept>

#include "engine/text/FontLocator.h"

namespace engine {

FontSet FontSet::Load(const std::string& family) {
    FontSet set;
    auto regular = FontLocator::Find(family, false);
    if (regular.empty())
        throw std::runtime_error("Text: fontconfig found no font; install fonts-nanum");
    set.regular = std::make_unique<FontFace>(regular);
    auto bold = FontLocator::Find(family, true);
    // A bold request can be answered with the regular file; bold then stays null and FaceFor asks
    // for thickening.
    if (!bold.empty() && bold != regular)
        set.bold = std::make_unique<FontFace>(bold);
    auto lines = FontLocator::FindLines();
    if (!lines.empty() && lines != regular)
        set.lines = std::make_unique<FontFace>(lines, true);
    return set;
}

FontFace& FontSet::FaceFor(char32_t codepoint, bool wantBold, bool& thicken) {
    const bool boxDrawing = codepoint >= 0x2500 && codepoint <= 0x257F;
    if (boxDrawing && lines && lines->HasGlyph(codepoint)) {
        thicken = wantBold;
        return *lines;
    }
    thicken = wantBold && !bold;
    return wantBold && bold ? *bold : *regular;
}

}  // namespace engine
