#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "game/shelf/ItemMaxCountPair.h"

namespace game {

class ItemOnShelf;

// The bar of item slots of a puzzle stage ("Item Shelf"): its direct children are the slots. It
// answers how many copies the stage offers and how many are out, for the stage result.
class ItemShelf : public engine::Behaviour {
public:
    std::vector<ItemMaxCountPair> IMCPList;
    std::vector<engine::Ref<ItemOnShelf>> itemOnShelfList;

    int GetTotalItemNum() const;
    // Copies out of the shelf: placed, or being dragged.
    int GetUsedItemNum() const;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    // Every slot has woken: they are collected in child order.
    void Start() override { CollectSlots(); }

private:
    void CollectSlots();
};

}  // namespace game
