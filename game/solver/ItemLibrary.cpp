/*
 * Supplies the solver with item grids, item rectangles and goal grids. Item files are read on
 * first request and kept in items_, while rectangles come from the shape rows given at
 * construction.
 */
#include "game/solver/ItemLibrary.h"

#include <stdexcept>

#include "game/puzzle/GridFileReader.h"
#include "game/puzzle/ItemFile.h"

namespace game {

const SizeGrids& ItemLibrary::Get(const std::string& itemName) {
    auto found = items_.find(itemName);
    // Load runs before the entry is inserted, so a throw leaves the map unchanged and a later call
    // tries again.
    if (found == items_.end())
        found = items_.emplace(itemName, game::ItemFile::Load(itemName)).first;
    return found->second->grids;
}

std::pair<int, int> ItemLibrary::RectSize(const std::string& itemName, int size) const {
    // The first row with the name wins, and the casts drop any fraction.
    for (const ShapeRow& row : shapes_) {
        if (row.name == itemName)
            return {static_cast<int>(row.Width(size)), static_cast<int>(row.Height(size))};
    }
    throw std::runtime_error("\"" + itemName +
                             "\" has no shape row in content/Shapes: add one or fix the name");
}

std::array<game::ItemComponentCoombination, game::GOAL_WORLD_COUNT> ReadGoalGrids(const std::string& text,
                                                                                  const std::string& path) {
    std::array<game::ItemComponentCoombination, game::GOAL_WORLD_COUNT> grids;
    game::GridFileReader::Read(text, game::GridFileKind::STAGE, grids, path, nullptr);
    return grids;
}

}  // namespace game
