/*
 * Reduces a locale to its leading run of ASCII letters, lowercased, and looks that up in a fixed
 * table of two-letter codes. Region, encoding and anything else after the first non-letter play no
 * part in the result.
 */
#include "engine/platform/sdl/SystemLanguage.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

std::string LanguageFromLocale(std::string_view locale) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kNames{{
        {"ko", "Korean"},
        {"en", "English"},
        {"ja", "Japanese"},
        {"zh", "Chinese"},
        {"fr", "French"},
        {"de", "German"},
        {"es", "Spanish"},
        {"it", "Italian"},
        {"pt", "Portuguese"},
        {"ru", "Russian"},
        {"nl", "Dutch"},
        {"sv", "Swedish"},
        {"pl", "Polish"},
        {"tr", "Turkish"},
        {"vi", "Vietnamese"},
        {"th", "Thai"},
    }};
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // "C" and "POSIX" are the absence of a choice: the game's own default.
    if (code == "c" || code == "posix")
        return "English";
    // The whole code must match, not a prefix: "pt-BR" gives "pt" and so "Portuguese", while "fil"
    // or an empty locale matches no entry.
    for (const auto& [iso, name] : kNames) {
        if (code == iso)
            return std::string(name);
    }
    return "Unknown";
}

}  // namespace engine
