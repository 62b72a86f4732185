/*
 * Defines the frame-rate modes and their names; the name at index i belongs to the mode of value
 * i.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace game {

enum class FramerateMode { OPTIMIZED = 0, BALANCED = 1, SMOOTH = 2, DEFAULT = 3 };

}  // namespace game

template <>
struct engine::EnumNames<game::FramerateMode> {
    static constexpr std::array<std::string_view, 4> names{"OPTIMIZED", "BALANCED", "SMOOTH", "DEFAULT"};
};
