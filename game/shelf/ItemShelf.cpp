/*
 * Builds a shelf's slot objects and counts their copies. AddItemOnList queues template and count
 * pairs in IMCPList, PutItemsOnShelf replaces the children with one slot per pair, and
 * CollectSlots gathers the children into itemOnShelfList. Both counting methods read only that
 * list, so it has to be collected again after the children change.
 */
#include "game/shelf/ItemShelf.h"

#include <stdexcept>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "game/shelf/ItemOnShelf.h"

namespace game {

void ItemShelf::CollectSlots() {
    itemOnShelfList.clear();
    for (engine::Transform* child : transform()->children()) {
        // Children without an ItemOnShelf are passed over, so other objects may sit among the
        // slots.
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
    // Slots offering 3 and 2 copies with 1 and 2 left give 5 - 3 = 2 used.
    return GetTotalItemNum() - left;
}

void ItemShelf::AddItemOnList(std::shared_ptr<engine::Prefab> obj, int maxCount) {
    IMCPList.emplace_back(std::move(obj), maxCount);
}

void ItemShelf::DestroySlots() {
    // Copied, because destroying a child takes it out of the list being walked.
    std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children) engine::DestroyImmediate(child->gameObject());
}

void ItemShelf::PutItemsOnShelf(engine::Color col, int interval) {
    DestroySlots();
    int o = 0;
    for (ItemMaxCountPair& pair : IMCPList) {
        if (!pair.obj)
            throw std::invalid_argument(DebugName() + ": an entry of IMCPList has no slot template");
        engine::GameObject* go = engine::Instantiate(*pair.obj, transform(), false);
        go->name = pair.obj->root.value("name", go->name);
        auto* slot = go->GetComponent<ItemOnShelf>();
        if (!slot) {
            // The new object is already a child of the shelf, so it is removed before the throw.
            engine::DestroyImmediate(go);
            throw std::invalid_argument(DebugName() + ": the slot template " + pair.obj->path +
                                        " has no ItemOnShelf; add one to its root");
        }
        slot->ChangeItemCount(pair.maxCount);
        slot->SetMaxItemCount(pair.maxCount);
        pair.itemOnShelf = slot;
        if (slot->itemImage)
            slot->itemImage->SetColor(col);
        slot->SetItemCountColor(col);
        engine::RectTransform* rt = go->rectTransform();
        // With an interval of 170 the slots land at x = 40, 210 and 380.
        rt->SetAnchoredPosition({static_cast<float>(o + ITEM_MARGIN_LEFT), 0.0f});
        engine::Vector3 p = rt->localPosition();
        rt->SetLocalPosition({p.x, p.y, 0.0f});
        o += interval;
    }
    // The old entries pointed at the slots destroyed above, so the list is rebuilt from the new
    // children.
    CollectSlots();
}

void ItemShelf::EmptyShelf() {
    DestroySlots();
    IMCPList.clear();
    itemOnShelfList.clear();
}

void ItemShelf::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("IMCPList", IMCPList);
}

}  // namespace game
