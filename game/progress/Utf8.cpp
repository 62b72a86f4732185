/*
 * Reads one encoded character per pass: the lead byte fixes the length and the range allowed for
 * the second byte, and the first malformed sequence ends the scan with false. Empty text is valid.
 */
#include "game/progress/Utf8.h"

#include <cstdint>

namespace game {

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        std::size_t length = 0;
        std::uint8_t min = 0x80;  // bounds of the second byte, which rule out overlong forms and surrogates
        std::uint8_t max = 0xbf;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            min = lead == 0xe0 ? 0xa0 : 0x80;
            max = lead == 0xed ? 0x9f : 0xbf;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            min = lead == 0xf0 ? 0x90 : 0x80;
            max = lead == 0xf4 ? 0x8f : 0xbf;
        } else {
            return false;
        }
        // Here i is below the size, so the subtraction cannot wrap. The test keeps the loop below
        // inside the text: one that ends after E2 82 needs three bytes, has two and fails.
        if (text.size() - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if (next < (k == 1 ? min : 0x80) || next > (k == 1 ? max : 0xbf)) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

}  // namespace game
