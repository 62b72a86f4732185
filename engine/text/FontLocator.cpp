/*
 * Asks fontconfig for the best match to a family and weight, then judges the answer by the
 * characters it covers. Find takes the wanted family if it has Hangul, then a match for the Korean
 * language, and otherwise the first match as it is. FindLines accepts no substitute family.
 */
#include "engine/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
// One character stands for its whole set: a font with this syllable is taken to cover Hangul.
constexpr FcChar32 HANGUL_GA = 0xAC00;
constexpr FcChar32 BOX_UP_AND_RIGHT = 0x2514;

struct Match {
    std::filesystem::path file;
    std::string family;
    bool hasHangul = false;
    bool hasBoxDrawing = false;
};

// Where the pattern does not parse or nothing matches, the fields stay empty or false, so callers
// test those.
Match MatchPattern(const std::string& pattern, bool bold) {
    Match result;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat)
        return result;
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // FcFontMatch expects both substitutions to be done first: the configured rules, then defaults
    // for what is still unset.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pat, &res);
    if (found) {
        // The strings belong to the found pattern, so they are copied into result before it is
        // destroyed.
        FcChar8* file = nullptr;
        if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch)
            result.file = reinterpret_cast<char*>(file);
        FcChar8* family = nullptr;
        if (FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch)
            result.family = reinterpret_cast<char*>(family);
        FcCharSet* chars = nullptr;
        if (FcPatternGetCharSet(found, FC_CHARSET, 0, &chars) == FcResultMatch) {
            result.hasHangul = FcCharSetHasChar(chars, HANGUL_GA) != 0;
            result.hasBoxDrawing = FcCharSetHasChar(chars, BOX_UP_AND_RIGHT) != 0;
        }
        FcPatternDestroy(found);
    }
    FcPatternDestroy(pat);
    return result;
}
}  // namespace

std::filesystem::path FontLocator::Find(const std::string& family, bool bold) {
    if (!FcInit())
        return {};
    std::string wanted = family.empty() ? DEFAULT_FAMILY : family;
    Match m = MatchPattern(wanted, bold);
    if (m.hasHangul)
        return m.file;
    Match korean = MatchPattern(":lang=ko", bold);
    if (korean.hasHangul) {
        Log("Text: font \"" + wanted + "\" has no Korean glyphs; using " + korean.file.string() +
            " (install fonts-nanum or name a Korean font)");
        return korean.file;
    }
    Log("Text: no font with Korean glyphs found; Korean text will show boxes (install fonts-nanum)");
    return m.file;
}

std::filesystem::path FontLocator::FindLines() {
    if (!FcInit())
        return {};
    // fontconfig answers every request with some font: only the family itself will do.
    Match m = MatchPattern(LINES_FAMILY, false);
    if (m.family == LINES_FAMILY && m.hasBoxDrawing)
        return m.file;
    Log(std::string("Text: no ") + LINES_FAMILY +
        " font; box-drawing lines come out thin (install fonts-dejavu-core)");
    return {};
}

}  // namespace engine
