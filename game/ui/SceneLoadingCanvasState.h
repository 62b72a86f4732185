/*
 * Names the phases of the loading cover's fade, with the text names in the order of the values.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace game {

enum class SceneLoadingCanvasState { FADE_IN = 0, IDLE = 1, FADE_OUT = 2 };

}  // namespace game

template <>
struct engine::EnumNames<game::SceneLoadingCanvasState> {
    static constexpr std::array<std::string_view, 3> names{"FADE_IN", "IDLE", "FADE_OUT"};
};
