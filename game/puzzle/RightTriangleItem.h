#pragma once

#include "game/puzzle/Item.h"

namespace game {

// A right triangle with its right angle at one corner: one polygon collider of three points.
class RightTriangleItem : public Item {
public:
    bool KnowsItemName() const override;

protected:
    void ChangeColliderSize(int sizeDelta) override;
};

}  // namespace game
