#pragma once

#include <string>
#include <string_view>

namespace engine::gl {

// Code points of a UTF-8 string; a malformed byte becomes U+FFFD so bad text still shows.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine::gl
