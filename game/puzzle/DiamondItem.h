#pragma once

#include "game/puzzle/Item.h"

namespace game {

// A diamond: one polygon collider of four points.
class DiamondItem : public Item {
public:
    bool KnowsItemName() const override;

protected:
    void ChangeColliderSize(int sizeDelta) override;
};

}  // namespace game
