#pragma once

#include <sodium.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Bytes in the shared services' JSON bodies: standard Base64 with padding, through libsodium.
// Header-only and engine-free: the server (server/) and the game's backend both use it.
namespace game::wire {

inline std::string ToBase64(const std::vector<uint8_t>& bytes) {
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1);  // the terminating zero
    return text;
}

// None when `text` is not wholly Base64 (no whitespace, no trailing characters).
inline std::optional<std::vector<uint8_t>> FromBase64(const std::string& text) {
    std::vector<uint8_t> bytes(text.size() / 4 * 3 + 3);
    size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size())
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

}  // namespace game::wire
