/*
 * Loads item files through the resource layer and hands out their size grids. Load registers the
 * file loader on first use and returns a shared, read-only file whose components have names but no
 * pictures. WithPictures then makes a copy with textures for one item to show. ItemNameOf finds
 * which item a template stands for.
 */
#include "game/puzzle/ItemFile.h"

#include <stdexcept>

#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "game/puzzle/GridFileReader.h"

namespace game {

namespace {
// Item files are ".txt" files under "Items/"; asked for as item files, they are parsed once.
void RegisterItemFileLoader() {
    // The null texture lookup keeps parsing free of texture loading; WithPictures fetches the
    // pictures when an item needs them.
    engine::Resources::RegisterLoader(
        {typeid(ItemFile), "item file", {".txt"}, "", [](const engine::ResourceFile& f) {
             auto file = std::make_shared<ItemFile>();
             // An empty file is a missing one: the resource layer has no "absent" answer for a found file.
             if (!GridFileReader::Read(f.bytes, GridFileKind::ITEM, file->grids, f.path, nullptr))
                 throw std::runtime_error("no item file \"" + f.path +
                                          "\": it is empty; generate it with quadview-itemgen");
             return file;
         }});
}
}  // namespace

std::string ItemFile::PathOf(const std::string& itemName) {
    return "Items/" + itemName;
}

std::shared_ptr<const ItemFile> ItemFile::Load(const std::string& itemName) {
    // The static's initializer runs once, on the first call, so the loader is in place before the
    // first Resources::Load and is not registered again.
    static const bool registered = (RegisterItemFileLoader(), true);  // loaders stay for the program's life
    (void)registered;
    const std::string path = PathOf(itemName);
    auto file = engine::Resources::Load<ItemFile>(path);
    if (!file)
        throw std::runtime_error("no item file \"" + path +
                                 "\": generate it with quadview-itemgen or fix the item name");
    return file;
}

// Works on a copy because the loaded file is shared: each item needs its own loadedICList, and the
// file must stay unchanged. A component without a texture keeps a null picture.
ItemSizeGrids ItemFile::WithPictures() const {
    ItemSizeGrids shown = grids;
    for (ItemComponentCoombination& grid : shown) {
        for (int x = 0; x < GRID_POINTS; ++x) {
            for (int y = 0; y < GRID_POINTS; ++y) {
                for (ItemComponent& component : grid.ICBPArray(x, y).ICList)
                    component.ItemComponentImage =
                        GridFileReader::LoadComponentTexture(component.ItemComponentName);
            }
        }
    }
    return shown;
}

// The first component with a string itemName decides, and later ones are ignored. A template
// without a "components" entry counts as having none and ends in the error.
std::string ItemNameOf(const engine::Prefab& itemTemplate) {
    for (const auto& component : itemTemplate.root.value("components", nlohmann::json::array())) {
        if (component.is_object() && component.contains("itemName") && component["itemName"].is_string())
            return component["itemName"].get<std::string>();
    }
    throw std::runtime_error("the item template \"" + itemTemplate.path +
                             "\" names no item: give its shape component an itemName");
}

}  // namespace game
