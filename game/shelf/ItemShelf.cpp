/*
 * Collects the slots among the shelf's direct children and sums their counts afresh on each query,
 * so both totals are 0 before collection.
 */
#include "game/shelf/ItemShelf.h"

#include <stdexcept>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "game/shelf/ItemOnShelf.h"

namespace game {

void ItemShelf::CollectSlots() {
    // Emptied first, so collecting again lists no slot twice.
    itemOnShelfList.clear();
    for (engine::Transform* child : transform()->children()) {
        if (auto* slot = child->gameObject()->GetComponent<ItemOnShelf>())
            itemOnShelfList.emplace_back(slot);
    }
}

int ItemShelf::GetTotalItemNum() const {
    int total = 0;
    for (const auto& slot : itemOnShelfList) {
        if (slot)
            total += slot->maxItemCount;
    }
    return total;
}

int ItemShelf::GetUsedItemNum() const {
    int left = 0;
    for (const auto& slot : itemOnShelfList) {
        if (slot)
            left += slot->itemCount;
    }
    // Slots offering 3 and 2 with 1 and 2 left give 5 - 3 = 2.
    return GetTotalItemNum() - left;
}

void ItemShelf::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("IMCPList", IMCPList);
}

}  // namespace game
