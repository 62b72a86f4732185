#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Resource.h"
#include "game/puzzle/GridGeometry.h"
#include "game/puzzle/ItemComponentCoombination.h"

namespace engine {
class Prefab;
}

namespace game {

using ItemSizeGrids = std::array<ItemComponentCoombination, ITEM_SIZE_COUNT>;

// The item file of an item: its five size grids by component name, read once through the content
// cache and shared while someone holds it. Everything that reads item files reads them here.
class ItemFile : public engine::Resource {
public:
    ItemSizeGrids grids;

    // "Items/" + the item's name: the content path of its file.
    static std::string PathOf(const std::string& itemName);
    // Throws std::runtime_error naming the path when there is no such file, GridFileError when it is broken.
    static std::shared_ptr<const ItemFile> Load(const std::string& itemName);

    // The grids with each component's picture ("Textures\IC\" + name), to be shown.
    ItemSizeGrids WithPictures() const;
};

// The item a template makes: the itemName of its Item component. Throws std::runtime_error naming the
// template when no component names one.
std::string ItemNameOf(const engine::Prefab& itemTemplate);

}  // namespace game
