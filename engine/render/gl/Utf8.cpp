/*
 * Decodes UTF-8 one sequence at a time: the lead byte gives the length and first bits, and each
 * continuation byte adds six more.
 */
#include "engine/render/gl/Utf8.h"

namespace engine::gl {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1Fu) : extra == 2 ? (b & 0x0Fu) : (b & 0x07u);
        // A two-byte lead at the last index of a 2-byte text fails, since 1 + 1 < 2 is false.
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size() + (extra == 0 ? 1 : 0);
        for (int k = 1; ok && k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80)
                ok = false;
            // C3 A9: 3 shifted by six is C0, plus 29 gives U+00E9.
            cp = (cp << 6) | (c & 0x3Fu);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Skipping one byte lets a valid character after a broken sequence still decode.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace engine::gl
