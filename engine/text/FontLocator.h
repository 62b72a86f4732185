#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Finds font files through fontconfig. The game's text needs Hangul, so a match without it falls
// back to any font covering Korean, and failing that to what fontconfig offers, with a log line.
class FontLocator {
public:
    static constexpr const char* DEFAULT_FAMILY = "NanumGothic";
    // Draws the box-drawing characters (a score line's corner) with strokes as heavy as letters,
    // where the Korean families draw them as hairlines that vanish at small sizes.
    static constexpr const char* LINES_FAMILY = "DejaVu Sans";

    // The file for `family` (DEFAULT_FAMILY when empty) in the regular or bold weight; empty when
    // fontconfig knows no font at all.
    static std::filesystem::path Find(const std::string& family, bool bold);
    // The LINES_FAMILY file when it is there with its box-drawing characters; empty otherwise.
    static std::filesystem::path FindLines();
};

}  // namespace engine
