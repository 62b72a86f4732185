#pragma once

#include <array>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace game {

// The pointer state the touch controller is handed by UI elements: FIRST a pointer went down and
// was not handled yet, SUCCESIVE it is held and was handled at least once.
enum class MouseEventStatus { NONE = 0, FIRST = 1, SUCCESIVE = 2 };

}  // namespace game

template <>
struct engine::EnumNames<game::MouseEventStatus> {
    static constexpr std::array<std::string_view, 3> names{"NONE", "FIRST", "SUCCESIVE"};
};
