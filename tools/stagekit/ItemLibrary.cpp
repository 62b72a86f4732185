/*
 * Supplies item grids, item sizes and goal grids to code that works on stages. Get loads an item
 * file on first request and answers later ones from items_, while RectSize works from the shape
 * rows alone and opens no file. Both throw, with a hint for the content author, when a name leads
 * nowhere.
 */
#include "tools/stagekit/ItemLibrary.h"

#include <stdexcept>

#include "engine/resources/Resources.h"
#include "game/puzzle/GridFileReader.h"

namespace tools {

const SizeGrids& ItemLibrary::Get(const std::string& itemName) {
    auto found = items_.find(itemName);
    if (found != items_.end())
        return found->second;
    const std::string path = "Items/" + itemName;
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    SizeGrids grids;
    // A missing file and one that does not parse give the same error. The throw comes before the
    // insertion, so a failed item is not remembered and the next request tries the file again.
    if (!text || !game::GridFileReader::Read(text->text, game::GridFileKind::ITEM, grids, path, nullptr))
        throw std::runtime_error(path +
                                 ": no such item file; generate it with quadview-itemgen or fix the name");
    return items_.emplace(itemName, std::move(grids)).first->second;
}

std::pair<int, int> ItemLibrary::RectSize(const std::string& itemName, int size) const {
    for (const ShapeRow& row : shapes_) {
        // The first row with the name wins if the table lists it twice.
        if (row.name == itemName)
            return {static_cast<int>(row.Width(size)), static_cast<int>(row.Height(size))};
    }
    throw std::runtime_error("\"" + itemName +
                             "\" has no shape row in content-src/shapes: add one or fix the name");
}

std::array<game::ItemComponentCoombination, game::GOAL_WORLD_COUNT> ReadGoalGrids(const std::string& text,
                                                                                  const std::string& path) {
    std::array<game::ItemComponentCoombination, game::GOAL_WORLD_COUNT> grids;
    game::GridFileReader::Read(text, game::GridFileKind::STAGE, grids, path, nullptr);
    return grids;
}

}  // namespace tools
