/*
 * Turns bytes into Base64 text and back. The encoder packs three bytes into a 24-bit group and
 * cuts it into four sextets, each an index into one alphabet string. The decoder goes the other
 * way through a lookup table built from that same string, so the two directions cannot disagree.
 * Text it rejects ends in Fail, which throws Base64Error, so the caller gets no partial result.
 */
#include "game/storedvalue/Base64.h"

#include <array>

namespace game {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t NOT_IN_ALPHABET = -1;

// Inverts ALPHABET at compile time: indexed by byte value, the table gives the sextet, or
// NOT_IN_ALPHABET for other bytes. All 256 byte values have an entry, so a lookup needs no range
// check.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(NOT_IN_ALPHABET);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i) {
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}
constexpr std::array<std::int8_t, 256> DECODE_TABLE = MakeDecodeTable();

[[noreturn]] void Fail(const std::string& what) {
    throw Base64Error("Base64: " + what);
}

std::uint32_t SextetAt(std::string_view text, std::size_t index) {
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    const auto c = static_cast<unsigned char>(text[index]);
    const std::int8_t value = DECODE_TABLE[c];
    if (value == NOT_IN_ALPHABET) {
        std::string shown = "byte " + std::to_string(c);
        if (c >= 0x20 && c < 0x7f) {
            shown = {'\'', static_cast<char>(c), '\''};
        }
        Fail(shown + " at position " + std::to_string(index) + " is not in the alphabet");
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += ALPHABET[(group >> 18) & 63];
        text += ALPHABET[(group >> 12) & 63];
        text += ALPHABET[(group >> 6) & 63];
        text += ALPHABET[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // A lone byte 77 becomes 77 << 16, whose top two sextets are 19 and 16, giving "TQ=="; the
        // absent bytes count as zero bits.
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) {
            group |= std::uint32_t{bytes[i + 1]} << 8;
        }
        text += ALPHABET[(group >> 18) & 63];
        text += ALPHABET[(group >> 12) & 63];
        text += rest == 2 ? ALPHABET[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::vector<std::uint8_t> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        Fail("length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        // The index is in range: non-empty text that passed the length check has at least four
        // characters.
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    const std::size_t dataChars = text.size() - padding;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < dataChars; ++i) {
        if (text[i] == '=') {
            Fail("padding at position " + std::to_string(i) + " before the end");
        }
        group = (group << 6) | SextetAt(text, i);
        if (i % 4 == 3) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
        }
    }
    // With two data characters in the last group, 12 bits remain and the low 4 are unused: "TQ=="
    // gives 19 << 6 | 16 = 1232, and 1232 >> 4 = 77. With three, 18 bits remain and the low 2 are
    // unused.
    if (padding == 2) {
        if ((group & 0xf) != 0) {
            Fail("set bits after the last byte");
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 4));
    } else if (padding == 1) {
        if ((group & 0x3) != 0) {
            Fail("set bits after the last byte");
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 10));
        bytes.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return bytes;
}

}  // namespace game
