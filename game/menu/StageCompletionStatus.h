/*
 * Defines the three states of a stage entry and their text names, listed in the enum's numeric
 * order.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace game {

enum class StageCompletionStatus { LOCKED = 0, UNLOCKED = 1, COMPLETED = 2 };

}  // namespace game

template <>
struct engine::EnumNames<game::StageCompletionStatus> {
    static constexpr std::array<std::string_view, 3> names{"LOCKED", "UNLOCKED", "COMPLETED"};
};
