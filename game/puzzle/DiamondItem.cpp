/*
 * Resizes the diamond's polygon collider by a table row chosen by item name. The name check reads
 * the same table, so a row added here reaches both.
 */
#include "game/puzzle/DiamondItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "game/puzzle/PolygonResizeTable.h"

namespace game {

namespace {
const PolygonResizeRow kRows[] = {
    {{"Diamond Overall"}, {{0, 0.5f}, {0.5f, 0}, {1, 0.5f}, {0.5f, 1}}},
};
}  // namespace

bool DiamondItem::KnowsItemName() const {
    return HasPolygonRow(kRows, itemName);
}

void DiamondItem::ChangeColliderSize(int sizeDelta) {
    ResizePolygon(GetComponent<engine::PolygonCollider2D>(), itemName, kRows, sizeDelta);
}

}  // namespace game
