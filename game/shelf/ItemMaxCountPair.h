#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Prefab.h"

namespace game {

class ItemOnShelf;

// One entry of a stage's item offer: a slot template (whose ItemOnShelf names the item template),
// the copies offered, and the slot laid out from it.
struct ItemMaxCountPair {
    ItemMaxCountPair() = default;
    ItemMaxCountPair(std::shared_ptr<engine::Prefab> slotTemplate, int count)
        : obj(std::move(slotTemplate)), maxCount(count) {}

    std::shared_ptr<engine::Prefab> obj;
    int maxCount = 0;
    engine::Ref<ItemOnShelf> itemOnShelf;

    void Reflect(engine::FieldVisitor& v);
};

}  // namespace game
