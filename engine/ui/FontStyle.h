/*
 * Lists the styles of text with their names, which stand in the same order as the enumerators.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace engine {

enum class FontStyle { NORMAL, BOLD, ITALIC, BOLD_AND_ITALIC };
template <>
struct EnumNames<FontStyle> {
    static constexpr std::array<std::string_view, 4> names{"NORMAL", "BOLD", "ITALIC", "BOLD_AND_ITALIC"};
};

}  // namespace engine
