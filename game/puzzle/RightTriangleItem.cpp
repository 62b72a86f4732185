/*
 * Resizes the three-point collider of a right triangle through the shared table code, with one row
 * for each corner that can hold the right angle.
 */
#include "game/puzzle/RightTriangleItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "game/puzzle/PolygonResizeTable.h"

namespace game {

namespace {
// For RB a delta of 3 moves the points by (0, 0), (3, 0) and (3, 3), so both legs grow by 3.
const PolygonResizeRow kRows[] = {
    {{"Right Triangle LB Overall"}, {{0, 1}, {0, 0}, {1, 0}}},
    {{"Right Triangle RB Overall"}, {{0, 0}, {1, 0}, {1, 1}}},
    {{"Right Triangle RT Overall"}, {{0, 1}, {1, 0}, {1, 1}}},
    {{"Right Triangle LT Overall"}, {{0, 1}, {0, 0}, {1, 1}}},
};
}  // namespace

bool RightTriangleItem::KnowsItemName() const {
    return HasPolygonRow(kRows, itemName);
}

void RightTriangleItem::ChangeColliderSize(int sizeDelta) {
    ResizePolygon(GetComponent<engine::PolygonCollider2D>(), itemName, kRows, sizeDelta);
}

}  // namespace game
