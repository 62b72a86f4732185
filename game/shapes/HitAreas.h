#pragma once

#include <string>
#include <vector>

#include "game/shapes/ShapeTable.h"

namespace game {

// One collider of an item template at size 1, in the item's local units.
struct HitArea {
    enum class Kind { BOX, CIRCLE, POLYGON };
    std::string role;  // the shape class's field: "box", "circleCol1", "circleCol2", "boxColVertical", ...
    Kind kind = Kind::BOX;
    Point2 offset;
    Point2 size;                 // BOX
    double radius = 0.0;         // CIRCLE
    std::vector<Point2> points;  // POLYGON, in the outline's order
    bool enabled = true;
};

// The template hit areas of a row, drawn so that the shape class's resize rules keep them on the
// drawn outline at every size: the outline moved by hitOffset and widened by hitPadding, every
// value a multiple of 1/64.
std::vector<HitArea> TemplateHitAreas(const ShapeRow& row);

}  // namespace game
