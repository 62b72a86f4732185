#pragma once

#include "game/puzzle/Item.h"

namespace game {

// A rectangle outline: one box collider that grows with the item.
class BoxColliderItem : public Item {
protected:
    void ChangeColliderSize(int sizeDelta) override;
};

}  // namespace game
