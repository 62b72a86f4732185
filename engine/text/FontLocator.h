#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Finds font files through fontconfig. The game's text needs Hangul, so a match without it falls
// back to any font covering Korean, and failing that to what fontconfig offers, with a log line.
class FontLocator {
public:
    static constexpr const char* DEFAULT_FAMILY = "NanumGothic";

    // The file for `family` (DEFAULT_FAMILY when empty) in the regular or bold weight; empty when
    // fontconfig knows no font at all.
    static std::filesystem::path Find(const std::string& family, bool bold);
};

}  // namespace engine
