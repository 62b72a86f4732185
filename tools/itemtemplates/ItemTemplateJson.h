#pragma once

#include <nlohmann/json.hpp>

#include "game/shapes/ShapeTable.h"

namespace tools {

// The item template (prefab) of a shape row, as the shelf copies it: a rect of the size-1 rectangle
// with its lower-left corner as pivot, tagged "ITEM", the row's hit areas in the order the shape
// class takes them, a silent move sound source and the shape component naming the item file.
// Ordered, so the files read name first.
nlohmann::ordered_json ItemTemplateJson(const game::ShapeRow& row);

}  // namespace tools
