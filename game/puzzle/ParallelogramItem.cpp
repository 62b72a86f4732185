/*
 * Resizes the four-point collider of slanted and trapezoid items from a table of move factors. The
 * name check and the resize search the same table, so a name that passes the check also finds its
 * row later.
 */
#include "game/puzzle/ParallelogramItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "game/puzzle/PolygonResizeTable.h"

namespace game {

namespace {
// Factors follow the collider's point order. For Wide L a delta of 2 moves the points by (0, 2),
// (1, 0), (2, 0) and (1, 2).
const PolygonResizeRow kRows[] = {
    {{"Parallelogram Narrow L Overall"}, {{0, 1}, {1, 0}, {1, 0}, {0, 1}}},
    {{"Parallelogram Narrow R Overall"}, {{1, 1}, {0, 0}, {0, 0}, {1, 1}}},
    {{"Parallelogram Wide L Overall"}, {{0, 1}, {0.5f, 0}, {1, 0}, {0.5f, 1}}},
    {{"Parallelogram Wide R Overall"}, {{0.5f, 1}, {0, 0}, {0.5f, 0}, {1, 1}}},
    {{"Parallelogram Down Vertical", "Parallelogram Up Vertical", "Trapezoid Right Vertical",
      "Trapezoid Left Vertical"},
     {{0, 1}, {0, 0}, {0, 0}, {0, 1}}},
    {{"Parallelogram Right Horizontal", "Parallelogram Left Horizontal", "Trapezoid Up Horizontal",
      "Trapezoid Down Horizontal"},
     {{0, 0}, {0, 0}, {1, 0}, {1, 0}}},
};
}  // namespace

bool ParallelogramItem::KnowsItemName() const {
    return HasPolygonRow(kRows, itemName);
}

void ParallelogramItem::ChangeColliderSize(int sizeDelta) {
    ResizePolygon(GetComponent<engine::PolygonCollider2D>(), itemName, kRows, sizeDelta);
}

}  // namespace game
