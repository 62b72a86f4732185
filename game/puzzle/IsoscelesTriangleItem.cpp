/*
 * Gives Item the two answers that depend on an isosceles triangle's shape, whether its name is
 * known and how its polygon follows a resize, both from the one table kRows.
 */
#include "game/puzzle/IsoscelesTriangleItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "game/puzzle/PolygonResizeTable.h"

namespace game {

namespace {
// Each triangle has a full side of the unit square as its base and its tip at the middle of the
// opposite side.
const PolygonResizeRow kRows[] = {
    {{"Isosceles Triangle Up Overall"}, {{0, 0}, {1, 0}, {0.5f, 1}}},
    {{"Isosceles Triangle Down Overall"}, {{0, 1}, {0.5f, 0}, {1, 1}}},
    {{"Isosceles Triangle Right Overall"}, {{0, 1}, {0, 0}, {1, 0.5f}}},
    {{"Isosceles Triangle Left Overall"}, {{0, 0.5f}, {1, 0}, {1, 1}}},
};
}  // namespace

bool IsoscelesTriangleItem::KnowsItemName() const {
    return HasPolygonRow(kRows, itemName);
}

void IsoscelesTriangleItem::ChangeColliderSize(int sizeDelta) {
    ResizePolygon(GetComponent<engine::PolygonCollider2D>(), itemName, kRows, sizeDelta);
}

}  // namespace game
