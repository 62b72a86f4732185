/*
 * Cuts an item's outline into named stroke pieces, filed by unit square, and turns such a name
 * back into geometry. OutlinePiecesAt sends polygons and polylines through ToHalf and AddSegment,
 * while a stadium is built from the row's width and height alone. The pieces gather in one grid of
 * sets, so a piece drawn twice is kept once. DescribePiece reads the same names that the Add
 * functions write, so the two sides must change together.
 */
#include "game/shapes/OutlinePieces.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace game {

namespace {
// Points in half units, so that every lattice point is a whole number.
struct Half {
    int x;
    int y;
};

// The tolerance absorbs floating-point noise before rounding: 1.5 becomes 3, while 0.25 would
// become 0.5 and is refused.
Half ToHalf(Point2 p, const ShapeRow& row) {
    double hx = p.x * 2.0;
    double hy = p.y * 2.0;
    if (std::abs(hx - std::round(hx)) > 1e-9 || std::abs(hy - std::round(hy)) > 1e-9) {
        throw std::runtime_error(row.source + ": item \"" + row.name + "\": the outline point (" +
                                 std::to_string(p.x) + ", " + std::to_string(p.y) +
                                 ") is not on the half-unit lattice");
    }
    return {static_cast<int>(std::lround(hx)), static_cast<int>(std::lround(hy))};
}

// Rounds down for a positive b, where plain division would round toward zero: FloorDiv(-1, 4) is
// -1, not 0. This keeps points left of or below the origin in the right square.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

bool AllowedStep(int dx, int dy) {
    int ax = std::abs(dx);
    int ay = std::abs(dy);
    return (ax == 1 && ay == 0) || (ax == 0 && ay == 1) || (ax == 1 && ay == 1) || (ax == 1 && ay == 2) ||
           (ax == 2 && ay == 1);
}

void AddSegment(PieceGrid& grid, Half from, Half to, const ShapeRow& row) {
    int dx = to.x - from.x;
    int dy = to.y - from.y;
    // The greatest common divisor of 0 and 0 is 0, so this return also keeps the divisions below
    // from dividing by zero.
    if (dx == 0 && dy == 0)
        return;  // a corner of size 0: nothing to draw
    // The divisor splits the edge into its shortest lattice steps: (6, 3) in half units becomes
    // three pieces of (2, 1).
    int steps = std::gcd(std::abs(dx), std::abs(dy));
    int sx = dx / steps;
    int sy = dy / steps;
    if (!AllowedStep(sx, sy)) {
        throw std::runtime_error(row.source + ": item \"" + row.name +
                                 "\": an edge has a slope no component draws; use 0, 1, 2 or 1/2");
    }
    for (int k = 0; k < steps; ++k) {
        Half a{from.x + k * sx, from.y + k * sy};
        Half b{a.x + sx, a.y + sy};
        // The square holding the piece's middle; pieces on a grid line go to the square above/right.
        int squareX = FloorDiv(a.x + b.x, 4);
        // The sum of both ends is twice the middle in half units, so four times the middle in
        // whole units; hence the 4. The piece from (2, 0) to (2, 1) has sums 4 and 1, which gives
        // square (1, 0) and the name LNAD.
        int squareY = FloorDiv(a.y + b.y, 4);
        auto letter = [&](Half p) {
            int lx = p.x - 2 * squareX;
            int ly = p.y - 2 * squareY;
            return static_cast<char>('A' + ly * 3 + lx);
        };
        char la = letter(a);
        char lb = letter(b);
        // Sorting the letters gives an edge the same name in either direction, and DescribePiece
        // refuses the reversed order.
        if (la > lb)
            std::swap(la, lb);
        grid[{squareX, squareY}].insert(std::string("LN") + la + lb);
    }
}

void AddPolyline(PieceGrid& grid, const std::vector<Point2>& points, bool closed, const ShapeRow& row) {
    for (size_t i = 0; i + 1 < points.size(); ++i)
        AddSegment(grid, ToHalf(points[i], row), ToHalf(points[i + 1], row), row);
    // Taking back() and front() needs at least one point; ReadFile refuses a polygon with fewer
    // than two.
    if (closed)
        AddSegment(grid, ToHalf(points.back(), row), ToHalf(points.front(), row), row);
}

void AddCircle(PieceGrid& grid, int n) {
    if (n == 1) {
        for (const char* q : {"BL", "BR", "TL", "TR"}) grid[{0, 0}].insert(std::string("AR") + q);
        return;
    }
    const double c = n / 2.0;
    const double r = n / 2.0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // The circle crosses the square when the square's nearest point is inside and its farthest
            // outside.
            double nx = std::clamp(c, static_cast<double>(i), i + 1.0) - c;
            double ny = std::clamp(c, static_cast<double>(j), j + 1.0) - c;
            double fx = std::max(std::abs(i - c), std::abs(i + 1 - c));
            double fy = std::max(std::abs(j - c), std::abs(j + 1 - c));
            // For n = 4 the centre and radius are 2. Square (0, 0) has distances of about 1.41 and
            // 2.83, so it gets C400; square (1, 1) has 0 and 1.41, lies wholly inside and gets
            // nothing.
            if (std::hypot(nx, ny) < r && std::hypot(fx, fy) > r) {
                grid[{i, j}].insert("C" + std::to_string(n) + std::to_string(i) + std::to_string(j));
            }
        }
    }
}

void AddStadium(PieceGrid& grid, const ShapeRow& row, int size) {
    // Width and Height return 1 or the size itself, so the casts lose nothing. If the two differ,
    // one of them is 1, which is why the last branch can take h as 1.
    int w = static_cast<int>(row.Width(size));
    int h = static_cast<int>(row.Height(size));
    if (w == h) {
        AddCircle(grid, w);
    } else if (w == 1) {
        grid[{0, 0}].insert({"ARBL", "ARBR"});
        grid[{0, h - 1}].insert({"ARTL", "ARTR"});
        // The straight sides run between the cap centres, from y = 1/2 to h - 1/2, written in half
        // units: 1 to 5 for h = 3.
        AddSegment(grid, {0, 1}, {0, 2 * h - 1}, row);
        AddSegment(grid, {2, 1}, {2, 2 * h - 1}, row);
    } else {
        grid[{0, 0}].insert({"ARTL", "ARBL"});
        grid[{w - 1, 0}].insert({"ARTR", "ARBR"});
        AddSegment(grid, {1, 0}, {2 * w - 1, 0}, row);
        AddSegment(grid, {1, 2}, {2 * w - 1, 2}, row);
    }
}

// The inverse of the lettering in AddSegment: F has index 5, so column 2 and row 1, which is (1,
// 0.5).
Point2 LatticePoint(char letter) {
    int index = letter - 'A';
    return {(index % 3) * 0.5, (index / 3) * 0.5};
}
}  // namespace

PieceGrid OutlinePiecesAt(const ShapeRow& row, int size) {
    PieceGrid grid;
    switch (row.kind) {
        case OutlineKind::POLYGON:
            AddPolyline(grid, row.OutlineAt(size), true, row);
            break;
        case OutlineKind::POLYLINE:
            AddPolyline(grid, row.OutlineAt(size), false, row);
            break;
        case OutlineKind::STADIUM:
            AddStadium(grid, row, size);
            break;
    }
    return grid;
}

PieceGeometry DescribePiece(const std::string& name) {
    auto bad = [&] {
        return std::invalid_argument("\"" + name + "\" is not a component of the shape vocabulary");
    };
    // Checking the length first keeps the fixed indexes below within the name.
    if (name.size() != 4)
        throw bad();
    PieceGeometry g;
    if (name.rfind("LN", 0) == 0) {
        if (name[2] < 'A' || name[2] > 'I' || name[3] < 'A' || name[3] > 'I' || name[2] >= name[3])
            throw bad();
        g.kind = PieceGeometry::Kind::LINE;
        g.a = LatticePoint(name[2]);
        g.b = LatticePoint(name[3]);
        return g;
    }
    g.kind = PieceGeometry::Kind::ARC;
    if (name.rfind("AR", 0) == 0) {
        g.centre = {0.5, 0.5};
        g.radius = 0.5;
        bool left = name[3] == 'L';
        bool bottom = name[2] == 'B';
        // The flags above are computed from unchecked letters, so this test must come before they
        // are used for the clip box.
        if ((name[2] != 'B' && name[2] != 'T') || (name[3] != 'L' && name[3] != 'R'))
            throw bad();
        g.clipMin = {left ? 0.0 : 0.5, bottom ? 0.0 : 0.5};
        g.clipMax = {left ? 0.5 : 1.0, bottom ? 0.5 : 1.0};
        return g;
    }
    if (name[0] == 'C' && name[1] >= '2' && name[1] <= '5') {
        int n = name[1] - '0';
        int i = name[2] - '0';
        int j = name[3] - '0';
        if (i < 0 || i >= n || j < 0 || j >= n)
            throw bad();
        // The circle's centre is given relative to this square's lower-left corner, so it may lie
        // outside the square: C430 has its centre at (-1, 2).
        g.centre = {n / 2.0 - i, n / 2.0 - j};
        g.radius = n / 2.0;
        g.clipMin = {0.0, 0.0};
        g.clipMax = {1.0, 1.0};
        return g;
    }
    throw bad();
}

}  // namespace game
