#pragma once

#include "game/puzzle/Item.h"

namespace game {

// Parallelograms and trapezoids, slanted or upright: one polygon collider of four points.
class ParallelogramItem : public Item {
public:
    bool KnowsItemName() const override;

protected:
    void ChangeColliderSize(int sizeDelta) override;
};

}  // namespace game
