/*
 * Defines the small enums used for layout and platform choices, each with a table of its names.
 * Values count up from 0 without gaps and the tables follow that order, so a new enumerator needs
 * its name at the same position.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace game {

enum class Direction { WIDTH = 0, HEIGHT = 1, BOTH = 2 };
enum class ResizeMode { SCALE = 0, DELTA = 1 };
// In RelativePositionedRect, HIGHER_THAN_ONE raises factors below 1 to 1, LOWER_THAN_ONE caps them
// at 1, and BOTH leaves them as they are.
enum class MinMaxSetting { BOTH = 0, HIGHER_THAN_ONE = 1, LOWER_THAN_ONE = 2 };
enum class OS { ANDROID = 0, IOS = 1, OTHERS = 2 };

}  // namespace game

template <>
struct engine::EnumNames<game::Direction> {
    static constexpr std::array<std::string_view, 3> names{"WIDTH", "HEIGHT", "BOTH"};
};
template <>
struct engine::EnumNames<game::ResizeMode> {
    static constexpr std::array<std::string_view, 2> names{"SCALE", "DELTA"};
};
template <>
struct engine::EnumNames<game::MinMaxSetting> {
    static constexpr std::array<std::string_view, 3> names{"BOTH", "HIGHER_THAN_ONE", "LOWER_THAN_ONE"};
};
template <>
struct engine::EnumNames<game::OS> {
    static constexpr std::array<std::string_view, 3> names{"ANDROID", "IOS", "OTHERS"};
};
