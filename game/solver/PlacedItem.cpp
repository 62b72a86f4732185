/*
 * Writes placed items into goal world grids, giving the solver a built board to compare with the
 * goals. BuildWorlds starts from fresh grids, picks one by world number and lets StampItem shift
 * the item's components to its corner and append them there.
 */
#include "game/solver/PlacedItem.h"

#include <stdexcept>

namespace game {

std::string PlacedItem::Describe() const {
    return "\"" + item + "\" size " + std::to_string(size) + " at (" + std::to_string(x) + ", " +
           std::to_string(y) + ") in world " + std::to_string(world);
}

void StampItem(const PlacedItem& placed, ItemLibrary& items, game::ItemComponentCoombination& world) {
    if (placed.size < 1 || placed.size > game::ITEM_SIZE_COUNT) {
        throw std::out_of_range(placed.Describe() + ": sizes run from 1 to 5");
    }
    // Grids are stored from index 0, so size 1 reads entry 0; the range check above has to come
    // first.
    const auto& grid = items.Get(placed.item)[static_cast<size_t>(placed.size - 1)];
    const auto [width, height] = items.RectSize(placed.item, placed.size);
    // An item may end exactly on the far edge, where its corner plus its width equals GRID_SIZE.
    if (placed.x < 0 || placed.y < 0 || placed.x + width > game::GRID_SIZE ||
        placed.y + height > game::GRID_SIZE) {
        throw std::out_of_range(placed.Describe() + " leaves the playing area");
    }
    for (int cx = 0; cx < game::GRID_POINTS; ++cx) {
        for (int cy = 0; cy < game::GRID_POINTS; ++cy) {
            const auto& list = grid.ICBPArray(cx, cy).ICList;
            if (list.empty())
                continue;
            int x = placed.x + cx;
            int y = placed.y + cy;
            // Checked per component as well, because a grid may hold components outside the item's
            // rectangle. Cells appended before the throw stay in `world`.
            if (x < 0 || x > game::GRID_SIZE || y < 0 || y > game::GRID_SIZE) {
                throw std::out_of_range(placed.Describe() + " leaves the playing area");
            }
            auto& cell = world.ICBPArray(x, y).ICList;
            // Appending keeps what earlier items put in the cell, so overlapping items can leave
            // the same name there twice.
            cell.insert(cell.end(), list.begin(), list.end());
        }
    }
}

std::array<game::ItemComponentCoombination, game::GOAL_WORLD_COUNT> BuildWorlds(
    const std::vector<PlacedItem>& placements, ItemLibrary& items) {
    std::array<game::ItemComponentCoombination, game::GOAL_WORLD_COUNT> worlds;
    for (const PlacedItem& p : placements) {
        int index = game::GoalIndexOfWorld(p.world);
        if (index < 0 || index >= game::GOAL_WORLD_COUNT) {
            throw std::out_of_range(p.Describe() + ": items go into worlds 2, 3 and 4");
        }
        StampItem(p, items, worlds[static_cast<size_t>(index)]);
    }
    return worlds;
}

std::string ViewName(int world) {
    switch (world) {
        case 2:
            return "top view";
        case 3:
            return "left view";
        case 4:
            return "front view";
    }
    return "world " + std::to_string(world);
}

}  // namespace game
