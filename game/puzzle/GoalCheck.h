#pragma once

#include "game/puzzle/ItemComponentCoombination.h"

namespace game {

// Whether a built grid meets a goal grid: in every one of the 121 cells the set of component names
// equals the goal's. Order, repeats and which item a component came from do not count; an empty goal
// cell needs an empty built cell. Names compare exactly (case-sensitive).
bool GridMeetsGoal(const ItemComponentCoombination& goal, const ItemComponentCoombination& built);

}  // namespace game
