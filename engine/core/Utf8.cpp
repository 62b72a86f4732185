/*
 * Decodes UTF-8 one sequence at a time. The single-sequence decoder alone decides what is well
 * formed; the string-level functions walk the text by the length it returns and differ only in how
 * they take a 0.
 */
#include "engine/core/Utf8.h"

#include <cstdint>

namespace engine {

size_t DecodeUtf8At(std::string_view text, size_t i, char32_t& codePoint) {
    const auto lead = static_cast<uint8_t>(text[i]);
    size_t length = 0;
    uint8_t min = 0x80;  // bounds of the second byte, which rule out overlong forms and surrogates
    uint8_t max = 0xbf;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        // 0xc0 and 0xc1 are left out: they could only start overlong forms of values below 0x80.
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        codePoint = lead & 0x0Fu;
        min = lead == 0xe0 ? 0xa0 : 0x80;
        max = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        codePoint = lead & 0x07u;
        min = lead == 0xf0 ? 0x90 : 0x80;
        max = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // Needs i < text.size(), or the subtraction wraps round.
    if (text.size() - i < length)
        return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<uint8_t>(text[i + k]);
        if (next < (k == 1 ? min : 0x80) || next > (k == 1 ? max : 0xbf))
            return 0;
        // Each continuation byte adds six bits: 0xc3 0xa9 starts as 0x03 and becomes 0x03 << 6 |
        // 0x29 = 0xe9.
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    return length;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        size_t length = DecodeUtf8At(text, i, cp);
        out.push_back(length ? cp : U'\uFFFD');
        // Stepping one byte past a bad lead lets decoding pick up again at the next good sequence.
        i += length ? length : 1;
    }
    return out;
}

size_t FirstInvalidUtf8(std::string_view text) {
    char32_t cp = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = DecodeUtf8At(text, i, cp);
        if (length == 0)
            return i;
        i += length;
    }
    return std::string_view::npos;
}

bool IsValidUtf8(std::string_view text) {
    return FirstInvalidUtf8(text) == std::string_view::npos;
}

}  // namespace engine
