/*
 * Turns a shape row into the colliders of its item template at size 1. TemplateHitAreas picks one
 * builder by the row's class name: a single box, two discs with a bar, two corner bars or a
 * widened polygon. The builders take hitOffset and hitPadding from the row and put their results
 * on the 1/64 grid through Snap.
 */
#include "game/shapes/HitAreas.h"

#include <cmath>
#include <stdexcept>

namespace game {

namespace {
double Snap(double v) {
    return std::round(v * 64.0) / 64.0;
}
Point2 Snap(Point2 p) {
    return {Snap(p.x), Snap(p.y)};
}

bool Same(Point2 a, Point2 b) {
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
}

// The outward unit normal of the edge a -> b of a polygon with the given winding.
Point2 Normal(Point2 a, Point2 b, bool counterClockwise) {
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double len = std::hypot(dx, dy);
    return counterClockwise ? Point2{dy / len, -dx / len} : Point2{-dy / len, dx / len};
}

// The polygon widened by `pad` (mitred corners), measured at a size where no edge has length 0:
// corner angles do not change with size, so the template follows by undoing the size's moves.
std::vector<Point2> WidenedPolygon(const ShapeRow& row) {
    constexpr int MEASURE_SIZE = 3;
    std::vector<Point2> p = row.OutlineAt(MEASURE_SIZE);
    const size_t n = p.size();
    // The shoelace sum is twice the signed area; only its sign is used, to tell which side of an
    // edge is outward.
    double area = 0.0;
    for (size_t i = 0; i < n; ++i) area += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    const bool ccw = area > 0.0;
    // How far the sides grow from size 1 to the measuring size: 2 for a side that scales, 0 for
    // one that stays at 1. A point at x = "w" with a scaling width is measured at 3 and moved back
    // by 2.
    const double dw = row.Width(MEASURE_SIZE) - row.Width(1);
    const double dh = row.Height(MEASURE_SIZE) - row.Height(1);
    std::vector<Point2> out;
    for (size_t i = 0; i < n; ++i) {
        size_t prev = (i + n - 1) % n;
        while (Same(p[prev], p[i])) prev = (prev + n - 1) % n;
        size_t next = (i + 1) % n;
        while (Same(p[next], p[i])) next = (next + 1) % n;
        Point2 n1 = Normal(p[prev], p[i], ccw);
        Point2 n2 = Normal(p[i], p[next], ccw);
        // This factor puts the corner at distance hitPadding from both edge lines. At a right
        // angle the dot product is 0 and k is the full padding; on a straight run it is 1 and k is
        // half, since the two equal normals add up.
        double k = row.hitPadding / (1.0 + n1.x * n2.x + n1.y * n2.y);
        const ShapePoint& sp = row.outline[i];
        double moveX = sp.x.wFactor * dw + sp.x.hFactor * dh;
        double moveY = sp.y.wFactor * dw + sp.y.hFactor * dh;
        out.push_back(Snap({p[i].x + k * (n1.x + n2.x) + row.hitOffset - moveX,
                            p[i].y + k * (n1.y + n2.y) + row.hitOffset - moveY}));
    }
    return out;
}

// A bar around an axis-parallel outline segment.
HitArea Bar(const std::string& role, Point2 a, Point2 b, const ShapeRow& row) {
    HitArea bar;
    bar.role = role;
    bar.kind = HitArea::Kind::BOX;
    bar.offset = Snap({(a.x + b.x) / 2 + row.hitOffset, (a.y + b.y) / 2 + row.hitOffset});
    bar.size = Snap({std::abs(b.x - a.x) + 2 * row.hitPadding, std::abs(b.y - a.y) + 2 * row.hitPadding});
    return bar;
}

std::vector<HitArea> CornerBars(const ShapeRow& row) {
    std::vector<Point2> p = row.OutlineAt(1);
    std::vector<HitArea> bars;
    // The outer loop fixes the order of the result, vertical bar first, whichever way the outline
    // runs.
    for (const char* role : {"boxColVertical", "boxColHorizontal"}) {
        bool vertical = std::string(role) == "boxColVertical";
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            bool isVertical = std::abs(p[i].x - p[i + 1].x) < 1e-9;
            if (isVertical == vertical)
                bars.push_back(Bar(role, p[i], p[i + 1], row));
        }
    }
    if (bars.size() != 2) {
        throw std::runtime_error(row.source + ": corner \"" + row.name +
                                 "\" needs one vertical and one horizontal bar");
    }
    return bars;
}

std::vector<HitArea> CircleAreas(const ShapeRow& row) {
    const Point2 centre = Snap({0.5 + row.hitOffset, 0.5 + row.hitOffset});
    HitArea first{"circleCol1", HitArea::Kind::CIRCLE, centre, {}, Snap(0.5 + row.hitPadding), {}, true};
    HitArea second = first;
    second.role = "circleCol2";
    HitArea box{"box", HitArea::Kind::BOX, centre, {}, 0.0, {}, true};
    const double thickness = Snap(1.0 + 2 * row.hitPadding);
    if (row.scalingType == "OVERALL") {
        // One disc grows with the item; the bar parts stay out of the way.
        second.radius = 0.0;
        second.enabled = false;
        box.enabled = false;
    } else if (row.scalingType == "VERTICAL") {
        // Both discs share one centre at size 1, so the bar has length 0 there. A padding of 0.125
        // gives thickness 1.25 and disc radius 0.625.
        box.size = {thickness, 0.0};
    } else {
        box.size = {0.0, thickness};
    }
    return {first, second, box};
}
}  // namespace

std::vector<HitArea> TemplateHitAreas(const ShapeRow& row) {
    if (row.className == "BoxColliderItem") {
        // The rectangle's diagonal is passed as the segment: Bar uses only its midpoint and
        // extents, which yields the whole padded rectangle.
        return {Bar("box", {0.0, 0.0}, {row.Width(1), row.Height(1)}, row)};
    }
    if (row.className == "CircleColliderItem")
        return CircleAreas(row);
    if (row.className == "RectangularCornerItem")
        return CornerBars(row);
    // A class name not matched above ends here without an error.
    HitArea polygon;
    polygon.role = "polygon";
    polygon.kind = HitArea::Kind::POLYGON;
    polygon.points = WidenedPolygon(row);
    return {polygon};
}

}  // namespace game
