#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "game/shapes/ShapeTable.h"

namespace game {

// The component names that draw a shape, by grid point (x, y) of the item. Every component is one
// piece of stroke inside the unit square above and right of its point:
//   "LNxy"  a straight piece between two points of the square's half-unit lattice, lettered
//           A B C (y = 0), D E F (y = 1/2), G H I (y = 1) from the left; x < y alphabetically.
//           Pieces on the square's top or right side belong to the square above or to the right.
//   "ARqq"  a quarter of the circle of diameter 1 in the square: BL, BR, TL, TR.
//   "Cnij"  the piece in square (i, j) of the circle of diameter n (2 to 5) around (n/2, n/2).
using PieceGrid = std::map<std::pair<int, int>, std::set<std::string>>;

// The pieces of a row's outline at size 1..5; throws std::runtime_error when an edge leaves the
// lattice or has a slope no picture draws.
PieceGrid OutlinePiecesAt(const ShapeRow& row, int size);

// What a component picture shows, in the unit square's own coordinates.
struct PieceGeometry {
    enum class Kind { LINE, ARC };
    Kind kind = Kind::LINE;
    Point2 a, b;    // LINE: the two ends
    Point2 centre;  // ARC: circle centre and radius...
    double radius = 0.0;
    Point2 clipMin, clipMax;  // ...and the box its drawn points lie in
};

// The geometry a component name stands for; throws std::invalid_argument for a name outside the
// vocabulary above.
PieceGeometry DescribePiece(const std::string& name);

}  // namespace game
