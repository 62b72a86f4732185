#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Base64Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Standard alphabet with "=" padding and no line breaks, the form stored values are kept in.
std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Strict: a character outside the alphabet (whitespace included), a length that is not a multiple of
// four, misplaced padding or set bits after the last byte throw Base64Error. A stored text with any of
// these was damaged, and guessing what it meant would hide that.
std::vector<std::uint8_t> Base64Decode(std::string_view text);

}  // namespace game
