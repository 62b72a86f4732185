/*
 * Turns a mark's name into line segments in a unit square with y pointing up, then shades the
 * pixels by their distance to the nearest segment. Strokes picks the segments, with Arrow building
 * shafts and heads, and DrawMark samples them into an RGBA buffer. Because the strokes are
 * measured in fractions of the side, a change of MARK_SIZE alters the resolution and not the
 * shape.
 */
#include "tools/markgen/MarkPicture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tools {

namespace {
struct P {
    double x, y;
};
struct Segment {
    P a, b;
};

constexpr double HALF_STROKE = 0.055;  // of the mark's side
constexpr double HEAD = 0.16;          // arrowhead arm length
constexpr double EDGE = 1.0 / MARK_SIZE;

double DistanceToSegment(P p, const Segment& s) {
    double dx = s.b.x - s.a.x;
    double dy = s.b.y - s.a.y;
    // Clamping t to the two ends gives strokes round caps. The division needs a and b to differ,
    // so a segment must never be a single point.
    double t = std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy));
}

// A shaft from `from` to `to` with a head at `to` (and at `from` when `twoHeaded`).
void Arrow(std::vector<Segment>& out, P from, P to, bool twoHeaded) {
    out.push_back({from, to});
    // Takes the unit vector from the tip back towards the tail and turns it 0.7 radians (about 40
    // degrees) to either side for the two arms. Tip and tail must differ, since their distance is
    // a divisor.
    auto head = [&](P tip, P tail) {
        double len = std::hypot(tip.x - tail.x, tip.y - tail.y);
        double ux = (tail.x - tip.x) / len;
        double uy = (tail.y - tip.y) / len;
        const double c = std::cos(0.7), s = std::sin(0.7);
        out.push_back({tip, {tip.x + HEAD * (ux * c - uy * s), tip.y + HEAD * (ux * s + uy * c)}});
        out.push_back({tip, {tip.x + HEAD * (ux * c + uy * s), tip.y + HEAD * (-ux * s + uy * c)}});
    };
    head(to, from);
    if (twoHeaded)
        head(from, to);
}

std::vector<Segment> Strokes(const std::string& name) {
    constexpr double lo = 0.14, hi = 0.86, mid = 0.5;
    std::vector<Segment> s;
    if (name == "Delete") {
        s.push_back({{0.22, 0.22}, {0.78, 0.78}});
        s.push_back({{0.22, 0.78}, {0.78, 0.22}});
    } else if (name == "Move") {
        Arrow(s, {mid, mid}, {lo, mid}, false);
        Arrow(s, {mid, mid}, {hi, mid}, false);
        Arrow(s, {mid, mid}, {mid, lo}, false);
        Arrow(s, {mid, mid}, {mid, hi}, false);
    } else if (name == "Resize Rising") {
        Arrow(s, {0.2, 0.2}, {0.8, 0.8}, true);
    } else if (name == "Resize Falling") {
        Arrow(s, {0.2, 0.8}, {0.8, 0.2}, true);
    } else if (name == "Resize Horizontal") {
        Arrow(s, {lo, mid}, {hi, mid}, true);
    } else if (name == "Resize Vertical") {
        Arrow(s, {mid, lo}, {mid, hi}, true);
    } else {
        throw std::invalid_argument("no mark named \"" + name + "\"");
    }
    return s;
}
}  // namespace

const std::vector<std::string>& MarkNames() {
    static const std::vector<std::string> names{
        "Delete", "Move", "Resize Rising", "Resize Falling", "Resize Horizontal", "Resize Vertical"};
    return names;
}

std::vector<uint8_t> DrawMark(const std::string& name) {
    const std::vector<Segment> strokes = Strokes(name);
    std::vector<uint8_t> rgba(static_cast<size_t>(MARK_SIZE * MARK_SIZE * 4), 0);
    for (int row = 0; row < MARK_SIZE; ++row) {
        for (int col = 0; col < MARK_SIZE; ++col) {
            // Samples at the pixel's centre and flips y, because row 0 is the top of the picture:
            // with 64 rows it gives y = 1 - 0.5/64, about 0.992.
            P p{(col + 0.5) / MARK_SIZE, 1.0 - (row + 0.5) / MARK_SIZE};
            double d = 1e9;
            for (const Segment& s : strokes) d = std::min(d, DistanceToSegment(p, s));
            // A ramp one pixel wide across the stroke's edge smooths it: d equal to HALF_STROKE
            // gives 0.5, half a pixel further in gives 1 and half a pixel further out gives 0.
            double coverage = std::clamp((HALF_STROKE - d) / EDGE + 0.5, 0.0, 1.0);
            if (coverage <= 0.0)
                continue;
            size_t i = static_cast<size_t>((row * MARK_SIZE + col) * 4);
            rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
            rgba[i + 3] = static_cast<uint8_t>(std::lround(coverage * 255.0));
        }
    }
    return rgba;
}

}  // namespace tools
