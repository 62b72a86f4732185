#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/puzzle/ItemComponentCoombination.h"
#include "game/solver/ItemLibrary.h"
#include "game/solver/PlacedItem.h"
#include "game/solver/ShelfOffer.h"

namespace game {

struct StagePuzzle {
    std::array<game::ItemComponentCoombination, game::GOAL_WORLD_COUNT> goals;  // worlds 2, 3, 4
    std::array<bool, game::GOAL_WORLD_COUNT> enabled{true, true, true};
    std::vector<ShelfOffer> shelf;
};

struct StageSolution {
    bool solvable = false;
    std::vector<PlacedItem> placements;  // the fewest items that match every enabled goal world
    std::string reason;                  // why not, when unsolvable
};

// Finds a placement of the offered items (each at a size 1..5 and a whole point, inside the playing
// area, no more copies than offered) whose components match every enabled goal world cell by cell
// as name sets, using as few items as possible. Exhaustive: a stage it calls unsolvable is.
StageSolution SolveStage(const StagePuzzle& puzzle, ItemLibrary& items);

}  // namespace game
