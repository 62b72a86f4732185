/*
 * Gathers a puzzle stage's managers and turns their present state into the solver's input: goals,
 * enabled worlds and shelf stock. Shelf entries go by the names that SlotItemName reads from each
 * slot's target object. The pointers in StageParts are borrowed from the scene.
 */
#include "game/autoplay/StagePuzzleOfScene.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/SceneNames.h"
#include "game/common/SceneObjects.h"
#include "game/input/ScreenTouch.h"
#include "game/input/Viewport.h"
#include "game/puzzle/GoalManager.h"
#include "game/puzzle/ItemFile.h"
#include "game/shelf/ItemOnShelf.h"
#include "game/shelf/ItemShelf.h"

namespace game {

StageParts FindStageParts() {
    return {&RequireOn<ScreenTouch>(GAME_MANAGER, "Autoplay"), &RequireOn<Viewport>(GAME_MANAGER, "Autoplay"),
            &RequireOn<GoalManager>(GAME_MANAGER, "Autoplay"), &RequireOn<ItemShelf>(ITEM_SHELF, "Autoplay")};
}

StagePuzzle PuzzleOf(const StageParts& stage) {
    StagePuzzle puzzle;
    puzzle.goals = stage.goals->GoalICCArray;
    for (int w = FIRST_GOAL_WORLD; w < FIRST_GOAL_WORLD + GOAL_WORLD_COUNT; ++w)
        puzzle.enabled[static_cast<size_t>(GoalIndexOfWorld(w))] = stage.viewports->IsWorldEnabled(w);
    // Null slots are left out, while a slot whose count is 0 is still listed; one slot without a
    // target object makes the whole read fail.
    for (const auto& slot : stage.shelf->itemOnShelfList) {
        if (slot)
            puzzle.shelf.push_back({SlotItemName(*slot), slot->itemCount});
    }
    return puzzle;
}

std::string SlotItemName(const ItemOnShelf& slot) {
    if (!slot.targetItemObject)
        throw std::runtime_error(slot.DebugName() + ": its targetItemObject is not set");
    try {
        return ItemNameOf(*slot.targetItemObject);
    } catch (const std::exception& e) {
        // Rethrown with the slot's name in front, so the message tells which slot it concerns.
        throw std::runtime_error(slot.DebugName() + ": " + e.what());
    }
}

}  // namespace game
