#pragma once

#include <string_view>

namespace game {

// Well-formed UTF-8 as the .NET encoder produces it: no overlong forms, no surrogates, nothing past
// U+10FFFF. The formatter refuses to write anything else, so a stream holding it was not written by it.
bool IsValidUtf8(std::string_view text);

}  // namespace game
