#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The well-formed UTF-8 sequence starting at text[i]: its length in bytes and its code point, or 0 when
// the bytes there are malformed (overlong forms, surrogates and values past U+10FFFF are malformed).
size_t DecodeUtf8At(std::string_view text, size_t i, char32_t& codePoint);

// Code points of a UTF-8 string; each malformed byte becomes U+FFFD, so bad text still shows.
std::u32string DecodeUtf8(std::string_view text);

// Where the first malformed sequence begins, or npos when there is none.
size_t FirstInvalidUtf8(std::string_view text);

// True when every byte belongs to a well-formed sequence: what stored texts must be.
bool IsValidUtf8(std::string_view text);

}  // namespace engine
