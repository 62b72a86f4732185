#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/puzzle/GridGeometry.h"
#include "game/puzzle/ItemComponentCoombination.h"
#include "game/puzzle/ItemFile.h"
#include "game/shapes/ShapeTable.h"

namespace game {

using SizeGrids = game::ItemSizeGrids;

// The five size grids of items by name (names only: the solver needs no pictures), held once read,
// and the rectangles of the items from their shape rows.
class ItemLibrary {
public:
    explicit ItemLibrary(std::vector<ShapeRow> shapes) : shapes_(std::move(shapes)) {}

    // Throws std::runtime_error when there is no item file of that name, GridFileError when it is broken.
    const SizeGrids& Get(const std::string& itemName);
    // Width and height of the item's rectangle at a size 1..5; throws std::runtime_error for an
    // item that no shape row defines.
    std::pair<int, int> RectSize(const std::string& itemName, int size) const;

private:
    std::vector<ShapeRow> shapes_;
    std::map<std::string, std::shared_ptr<const game::ItemFile>> items_;
};

// The goal grids of a stage goal file, names only. `path` names the file in errors.
std::array<game::ItemComponentCoombination, game::GOAL_WORLD_COUNT> ReadGoalGrids(const std::string& text,
                                                                                  const std::string& path);

}  // namespace game
