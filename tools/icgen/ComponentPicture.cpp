/*
 * Draws a piece by measuring, for each pixel centre, the distance to its line or arc and turning
 * that distance into alpha. Geometry is in lattice units, 100 pixels each.
 */
#include "tools/icgen/ComponentPicture.h"

#include <algorithm>
#include <cmath>

#include "game/shapes/OutlinePieces.h"

namespace tools {

namespace {
constexpr double PIXELS_PER_UNIT = 100.0;
constexpr double ORIGIN = 10.0;  // pixel of the lattice point (0, 0)
constexpr double HALF_STROKE = 5.0 / PIXELS_PER_UNIT;
constexpr double EDGE = 1.0 / PIXELS_PER_UNIT;  // one pixel of soft edge

// Projects p onto the line and clamps t to the segment, which gives strokes round ends. a and b
// must differ, or the division is by zero.
double DistanceToSegment(game::Point2 p, game::Point2 a, game::Point2 b) {
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Takes the nearest point of the full circle and answers "far away" when it lies outside the
// piece's clip box, so only the wanted part is drawn. The centre has no direction to project along
// and is handled first.
double DistanceToArc(game::Point2 p, const game::PieceGeometry& g) {
    double dx = p.x - g.centre.x;
    double dy = p.y - g.centre.y;
    double len = std::hypot(dx, dy);
    if (len < 1e-12)
        return g.radius;
    game::Point2 q{g.centre.x + g.radius * dx / len, g.centre.y + g.radius * dy / len};
    constexpr double tolerance = 1e-9;
    if (q.x < g.clipMin.x - tolerance || q.x > g.clipMax.x + tolerance || q.y < g.clipMin.y - tolerance ||
        q.y > g.clipMax.y + tolerance) {
        return 1e9;
    }
    return std::abs(len - g.radius);
}
}  // namespace

std::vector<uint8_t> DrawComponentPicture(const std::string& name) {
    const game::PieceGeometry g = game::DescribePiece(name);
    std::vector<uint8_t> rgba(static_cast<size_t>(PICTURE_SIZE * PICTURE_SIZE * 4), 0);
    for (int row = 0; row < PICTURE_SIZE; ++row) {
        for (int col = 0; col < PICTURE_SIZE; ++col) {
            int fromBottom = PICTURE_SIZE - 1 - row;
            // Rows run from the top but y runs up, hence the flip. Column 10 of row 109 gives
            // (0.005, 0.005), half a pixel from the lattice origin.
            game::Point2 p{(col + 0.5 - ORIGIN) / PIXELS_PER_UNIT,
                           (fromBottom + 0.5 - ORIGIN) / PIXELS_PER_UNIT};
            double d = g.kind == game::PieceGeometry::Kind::LINE ? DistanceToSegment(p, g.a, g.b)
                                                                 : DistanceToArc(p, g);
            // Alpha falls over one pixel around the stroke's edge: a distance of 0.045 gives 1,
            // 0.05 gives 0.5 and 0.055 gives 0.
            double coverage = std::clamp((HALF_STROKE - d) / EDGE + 0.5, 0.0, 1.0);
            if (coverage <= 0.0)
                continue;
            size_t i = static_cast<size_t>((row * PICTURE_SIZE + col) * 4);
            rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
            rgba[i + 3] = static_cast<uint8_t>(std::lround(coverage * 255.0));
        }
    }
    return rgba;
}

}  // namespace tools
