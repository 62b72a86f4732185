#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector2.h"

namespace engine {
class PolygonCollider2D;
}

namespace game {

// How a polygon shape's points follow a resize, per item name: point i moves by moves[i] * d, where a
// factor 1 means the point is on the right or top side, 1/2 on the middle line, 0 on the left or
// bottom side. The first row naming the item wins; an item no row names cannot be resized (its hit
// areas would stop following the drawing), and its template is refused when the item is made.
struct PolygonResizeRow {
    std::vector<std::string_view> itemNames;
    std::vector<engine::Vector2> moves;
};

bool HasPolygonRow(std::span<const PolygonResizeRow> table, const std::string& itemName);

// Throws, changing nothing, when no row names the item or the polygon does not fit the row.
void ResizePolygon(engine::PolygonCollider2D* polygon, const std::string& itemName,
                   std::span<const PolygonResizeRow> table, int sizeDelta);

}  // namespace game
