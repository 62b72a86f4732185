#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/puzzle/GridGeometry.h"
#include "game/puzzle/ItemComponentCoombination.h"
#include "game/shapes/ShapeTable.h"

namespace tools {

using SizeGrids = std::array<game::ItemComponentCoombination, game::ITEM_SIZE_COUNT>;

// The five size grids of items, read once by name from "Items\" + name under the content root
// (names only: the tools need no pictures), and the rectangles of the items from their shape rows.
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
    std::map<std::string, SizeGrids> items_;
};

// The goal grids of a stage goal file, names only. `path` names the file in errors.
std::array<game::ItemComponentCoombination, game::GOAL_WORLD_COUNT> ReadGoalGrids(const std::string& text,
                                                                                  const std::string& path);

}  // namespace tools
