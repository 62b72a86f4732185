/*
 * Finds an item's row in a shape's table and shifts each polygon point by that row's factors times
 * the size change. All checks come before the first change, so a failed resize leaves the collider
 * as it was.
 */
#include "game/puzzle/PolygonResizeTable.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics2d/PolygonCollider2D.h"

namespace game {

namespace {
// The span is copied, but the result still compares with the caller's table.end(), since both
// copies view the same rows.
std::span<const PolygonResizeRow>::iterator RowOf(std::span<const PolygonResizeRow> table,
                                                  const std::string& itemName) {
    return std::find_if(table.begin(), table.end(), [&](const PolygonResizeRow& r) {
        return std::find(r.itemNames.begin(), r.itemNames.end(), itemName) != r.itemNames.end();
    });
}
}  // namespace

bool HasPolygonRow(std::span<const PolygonResizeRow> table, const std::string& itemName) {
    return RowOf(table, itemName) != table.end();
}

void ResizePolygon(engine::PolygonCollider2D* polygon, const std::string& itemName,
                   std::span<const PolygonResizeRow> table, int sizeDelta) {
    auto row = RowOf(table, itemName);
    if (row == table.end())
        throw std::runtime_error("Item \"" + itemName + "\" has no row in its shape's resize table");
    if (!polygon)
        throw std::runtime_error("Item \"" + itemName +
                                 "\" has no polygon collider to resize; add one to its template");
    // The loop below indexes moves by point number, so a longer polygon would read past the row's
    // end.
    if (polygon->points.size() != row->moves.size()) {
        throw std::runtime_error("Item \"" + itemName + "\": its polygon has " +
                                 std::to_string(polygon->points.size()) + " points, its shape " +
                                 std::to_string(row->moves.size()) + "; fix the template");
    }
    const float d = static_cast<float>(sizeDelta);
    std::vector<engine::Vector2> points = polygon->points;
    // With d = 2 a factor of (0.5, 1) shifts a point by (1, 2); a negative d shifts it the other
    // way.
    for (size_t i = 0; i < points.size(); ++i) points[i] += row->moves[i] * d;
    polygon->SetPath(0, std::move(points));
}

}  // namespace game
