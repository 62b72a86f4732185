#pragma once

#include <string>
#include <vector>

#include "game/puzzle/ItemComponentCoombination.h"
#include "game/solver/ItemLibrary.h"

namespace game {

// An item at a size (1..5) with its lower-left corner at the whole point (x, y) of a goal world.
struct PlacedItem {
    std::string item;
    int size = 1;
    int x = 0;
    int y = 0;
    int world = 2;

    // "Rectangle Overall size 3 at (2, 0) in world 4", for logs and reasons.
    std::string Describe() const;
};

// Appends the components the item shows to `world`'s cells, as the goal check gathers them from
// the scene; throws std::out_of_range when a component falls outside the grid.
void StampItem(const PlacedItem& placed, ItemLibrary& items, game::ItemComponentCoombination& world);

// The built grids of worlds 2, 3 and 4 for a set of placements.
std::array<game::ItemComponentCoombination, game::GOAL_WORLD_COUNT> BuildWorlds(
    const std::vector<PlacedItem>& placements, ItemLibrary& items);

// "top view", "left view", "front view" for worlds 2, 3, 4.
std::string ViewName(int world);

}  // namespace game
