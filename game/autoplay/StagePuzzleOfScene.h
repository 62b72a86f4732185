#pragma once

#include <string>

#include "game/solver/StageSolver.h"

namespace game {

class GoalManager;
class ItemOnShelf;
class ItemShelf;
class ScreenTouch;
class Viewport;

// The parts of the puzzle stage scene that is loaded: "Game Manager"'s touch, viewports and goals, and
// the "Item Shelf". Throws std::runtime_error naming the part a scene lacks.
struct StageParts {
    ScreenTouch* touch = nullptr;
    Viewport* viewports = nullptr;
    GoalManager* goals = nullptr;
    ItemShelf* shelf = nullptr;
};
StageParts FindStageParts();

// The stage as the solver sees it: the loaded goal grids, the goal worlds the viewports enable and
// what the shelf's slots offer, in slot order.
StagePuzzle PuzzleOf(const StageParts& stage);

// The item a slot's template makes; throws std::runtime_error naming the slot.
std::string SlotItemName(const ItemOnShelf& slot);

}  // namespace game
