#pragma once

#include <vector>

#include "game/puzzle/ItemComponent.h"

namespace game {

// The components of one grid cell, in the order they were added; the same name may appear twice.
struct ItemComponentByPosition {
    std::vector<ItemComponent> ICList;
};

}  // namespace game
