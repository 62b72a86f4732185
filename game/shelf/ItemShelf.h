#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "game/shelf/ItemMaxCountPair.h"

namespace game {

class ItemOnShelf;

// The bar of item slots of a puzzle stage ("Item Shelf"): its direct children are the slots. It
// answers how many copies the stage offers and how many are out, for the stage result. The layout
// operations prepare a shelf from IMCPList when a stage is authored; play never calls them.
class ItemShelf : public engine::Behaviour {
public:
    static constexpr int ITEM_MARGIN_LEFT = 40;        // canvas units to the first slot
    static constexpr int ITEM_DEFAULT_INTERVAL = 170;  // canvas units between slots

    std::vector<ItemMaxCountPair> IMCPList;
    std::vector<engine::Ref<ItemOnShelf>> itemOnShelfList;

    int GetTotalItemNum() const;
    // Copies out of the shelf: placed, or being dragged.
    int GetUsedItemNum() const;

    void InitializeItemsOnShelfList() { IMCPList.clear(); }
    void AddItemOnList(std::shared_ptr<engine::Prefab> obj, int maxCount);
    void PutItemsOnShelf(engine::Color col, int interval);
    void EmptyShelf();
    int GetListCount() const { return static_cast<int>(IMCPList.size()); }

    void Reflect(engine::FieldVisitor& v) override;

protected:
    // Every slot has woken: they are collected in child order.
    void Start() override { CollectSlots(); }

private:
    void CollectSlots();
    void DestroySlots();
};

}  // namespace game
