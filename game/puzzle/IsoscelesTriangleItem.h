#pragma once

#include "game/puzzle/Item.h"

namespace game {

// An isosceles triangle pointing up, down, right or left: one polygon collider of three points.
class IsoscelesTriangleItem : public Item {
public:
    bool KnowsItemName() const override;

protected:
    void ChangeColliderSize(int sizeDelta) override;
};

}  // namespace game
