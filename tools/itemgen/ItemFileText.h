#pragma once

#include <string>

#include "game/shapes/ShapeTable.h"

namespace tools {

// The item file of a shape row: five "SIZE n" sections, each listing the components of the
// outline at that size by point, x then y.
std::string ItemFileText(const game::ShapeRow& row);

}  // namespace tools
