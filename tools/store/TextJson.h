#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace tools {

// The bytes as lowercase hex digits, two a byte.
std::string Hex(const std::string& bytes);

// A stored text as JSON: the string when it is UTF-8 text, else {"hex": "..."} with its bytes, so
// that one bad value never stops the whole listing.
nlohmann::ordered_json TextJson(const std::string& text);

}  // namespace tools
