#pragma once

#include <array>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace game {

// How an item grows: in width and height together, in height only, or in width only.
enum class ItemScalingType { OVERALL = 0, VERTICAL = 1, HORIZONTAL = 2 };

// The on-screen resize handles: four corners, then the two ends of each axis.
enum class PivotType { LT = 0, LB = 1, RT = 2, RB = 3, L = 4, R = 5, T = 6, B = 7 };

}  // namespace game

template <>
struct engine::EnumNames<game::ItemScalingType> {
    static constexpr std::array<std::string_view, 3> names{"OVERALL", "VERTICAL", "HORIZONTAL"};
};
template <>
struct engine::EnumNames<game::PivotType> {
    static constexpr std::array<std::string_view, 8> names{"LT", "LB", "RT", "RB", "L", "R", "T", "B"};
};
