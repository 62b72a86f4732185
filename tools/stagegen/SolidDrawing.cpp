#include "tools/stagegen/SolidDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace tools {

namespace {
using ojson = nlohmann::ordered_json;

// The edges: thin, pale blue. The unit lines: thinner and fainter, so the outline stays the outline.
// A unit line is at least a pixel wide in a 540 x 960 window, where world 1 shows some 14 units tall.
constexpr double LINE_WIDTH = 0.07;
constexpr double UNIT_LINE_WIDTH = 0.05;
constexpr std::array<double, 4> LINE_COLOUR{0.85, 0.9, 1, 1};
constexpr std::array<double, 4> UNIT_LINE_COLOUR{0.85, 0.9, 1, 0.6};
constexpr int CIRCLE_SEGMENTS = 32;  // a multiple of 4: the sides of a round solid start at its quarters
// The faces: a slate blue, lit from above, a little from the front and the left; a face turned away
// keeps AMBIENT of it. FACE_INSET (units) keeps the lines on a face in front of it.
constexpr std::array<double, 3> FACE_COLOUR{0.3, 0.4, 0.62};
constexpr double AMBIENT = 0.35;
constexpr double FACE_INSET = 0.02;

// --- points as the scene writes them ------------------------------------------------------------

// Whole numbers are written as integers, as a designer writes them.
ojson Number(double v) {
    if (v == std::floor(v))
        return static_cast<int>(v);
    return v;
}
// A point on a circle, to four places.
double Round4(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

struct V3 {
    double x = 0, y = 0, z = 0;
    V3 operator+(V3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(V3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(double k) const { return {x * k, y * k, z * k}; }
    double Dot(V3 o) const { return x * o.x + y * o.y + z * o.z; }
    V3 Cross(V3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    V3 Normalized() const {
        const double l = std::sqrt(Dot(*this));
        return l > 0 ? *this * (1.0 / l) : *this;
    }
};

ojson Written(V3 p) {
    return {Number(Round4(p.x)), Number(Round4(p.y)), Number(Round4(p.z))};
}

ojson Line(const std::string& name, const std::vector<V3>& points, bool loop, double width = LINE_WIDTH,
           const std::array<double, 4>& colour = LINE_COLOUR) {
    ojson positions = ojson::array();
    for (V3 p : points) positions.push_back(Written(p));
    return {{"name", name},
            {"layer", "World1"},
            {"components",
             {{{"type", "LineRenderer"},
               {"positions", positions},
               {"width", width},
               {"color", colour},
               {"loop", loop},
               {"useWorldSpace", false}}}}};
}

// --- the shapes of the solids --------------------------------------------------------------------

// A flat outline in the plane across a solid's axis, and where its points go in the solid's space:
// `Place(p, along)` is the point p of the outline `along` units up the axis.
struct Section {
    std::vector<game::Point2> outline;
    bool closed = true;
    std::function<V3(game::Point2, double along)> Place;
    // The outline's direction (du, dv) as a direction in space, for the faces' normals.
    std::function<V3(game::Point2 direction)> Turn;
    V3 axis;  // the unit direction up the axis
};

// The plane across `axis` through (x, y, z): u, v are (x, y) for z and (x, z) for y; for x they are
// (z, y), or (width - z, y) for a profile drawn as seen along its axis (from the front, from above,
// from the left: `width` is the profile's).
Section Across(char axis, double x, double y, double z, double width = 0, bool seenFromTheLeft = false) {
    Section s;
    if (axis == 'z') {
        s.Place = [=](game::Point2 p, double a) { return V3{x + p.x, y + p.y, z + a}; };
        s.Turn = [](game::Point2 d) { return V3{d.x, d.y, 0}; };
        s.axis = {0, 0, 1};
    } else if (axis == 'y') {
        s.Place = [=](game::Point2 p, double a) { return V3{x + p.x, y + a, z + p.y}; };
        s.Turn = [](game::Point2 d) { return V3{d.x, 0, d.y}; };
        s.axis = {0, 1, 0};
    } else if (seenFromTheLeft) {
        s.Place = [=](game::Point2 p, double a) { return V3{x + a, y + p.y, z + width - p.x}; };
        s.Turn = [](game::Point2 d) { return V3{0, d.y, -d.x}; };
        s.axis = {1, 0, 0};
    } else {
        s.Place = [=](game::Point2 p, double a) { return V3{x + a, y + p.y, z + p.x}; };
        s.Turn = [](game::Point2 d) { return V3{0, d.y, d.x}; };
        s.axis = {1, 0, 0};
    }
    return s;
}

std::vector<game::Point2> CircleOutline(double d) {
    const double r = d / 2.0;
    std::vector<game::Point2> points;
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k) {
        const double t = 2.0 * std::numbers::pi * k / CIRCLE_SEGMENTS;
        points.push_back({Round4(r + r * std::cos(t)), Round4(r + r * std::sin(t))});
    }
    return points;
}

std::vector<game::Point2> SquareOutline(double w, double d) {
    return {{0, 0}, {w, 0}, {w, d}, {0, d}};
}

double SignedArea(const std::vector<game::Point2>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const game::Point2 &u = p[i], &v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2.0;
}

// Triangles (index triples) that fill a simple polygon of either winding, by cutting off ears.
std::vector<std::array<int, 3>> Triangulate(const std::vector<game::Point2>& poly) {
    std::vector<int> left(poly.size());
    for (size_t i = 0; i < poly.size(); ++i) left[i] = static_cast<int>(i);
    if (SignedArea(poly) < 0)
        std::reverse(left.begin(), left.end());
    auto cross = [&](int a, int b, int c) {
        const game::Point2 &p = poly[static_cast<size_t>(a)], &q = poly[static_cast<size_t>(b)],
                           &r = poly[static_cast<size_t>(c)];
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    std::vector<std::array<int, 3>> out;
    while (left.size() > 3) {
        bool cut = false;
        for (size_t i = 0; i < left.size() && !cut; ++i) {
            const int a = left[(i + left.size() - 1) % left.size()], b = left[i],
                      c = left[(i + 1) % left.size()];
            if (cross(a, b, c) <= 1e-12)
                continue;  // a reflex or flat corner is no ear
            const bool empty = std::none_of(left.begin(), left.end(), [&](int k) {
                return k != a && k != b && k != c && cross(a, b, k) >= 0 && cross(b, c, k) >= 0 &&
                       cross(c, a, k) >= 0;
            });
            if (empty) {
                out.push_back({a, b, c});
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
                cut = true;
            }
        }
        if (!cut)
            break;  // a degenerate outline: the fan below covers what is left
    }
    for (size_t i = 1; i + 1 < left.size(); ++i) out.push_back({left[0], left[i], left[i + 1]});
    return out;
}

// --- the mesh ------------------------------------------------------------------------------------

class FaceMesh {
public:
    // A flat face: its corners, the triangles over them, and its outward normal. A sheet (an open
    // profile's side) shows both of its sides alike.
    void Add(const std::vector<V3>& corners, const std::vector<std::array<int, 3>>& triangles, V3 normal,
             bool sheet = false) {
        const V3 n = normal.Normalized();
        const V3 light = V3{-0.35, 1.0, -0.55}.Normalized();
        const double facing = sheet ? std::abs(n.Dot(light)) : std::max(0.0, n.Dot(light));
        const double shade = AMBIENT + (1.0 - AMBIENT) * facing;
        const ojson colour = {Round4(FACE_COLOUR[0] * shade), Round4(FACE_COLOUR[1] * shade),
                              Round4(FACE_COLOUR[2] * shade), 1};
        const auto first = static_cast<int>(vertices_.size());
        for (V3 c : corners) {
            vertices_.push_back(Written(sheet ? c : c - n * FACE_INSET));
            colors_.push_back(colour);
        }
        for (const auto& t : triangles)
            for (int k : t) triangles_.push_back(first + k);
    }
    void AddQuad(V3 a, V3 b, V3 c, V3 d, V3 normal, bool sheet = false) {
        Add({a, b, c, d}, {{0, 1, 2}, {0, 2, 3}}, normal, sheet);
    }
    ojson File() const {
        return {{"kind", "mesh"}, {"vertices", vertices_}, {"triangles", triangles_}, {"colors", colors_}};
    }

private:
    ojson vertices_ = ojson::array();
    ojson triangles_ = ojson::array();
    ojson colors_ = ojson::array();
};

// A section swept `length` units up its axis: its two ends and its sides.
void AddSweptFaces(FaceMesh& mesh, const Section& s, double length) {
    const auto& o = s.outline;
    if (s.closed) {
        const auto fill = Triangulate(o);
        std::vector<V3> nearEnd, farEnd;
        for (game::Point2 p : o) {
            nearEnd.push_back(s.Place(p, 0));
            farEnd.push_back(s.Place(p, length));
        }
        mesh.Add(nearEnd, fill, s.axis * -1.0);
        mesh.Add(farEnd, fill, s.axis);
    }
    // An outward side normal: the edge turned a quarter away from the inside of a counter-clockwise
    // outline.
    const double winding = SignedArea(o) < 0 ? -1.0 : 1.0;
    const size_t sides = s.closed ? o.size() : o.size() - 1;
    for (size_t i = 0; i < sides; ++i) {
        const game::Point2 a = o[i], b = o[(i + 1) % o.size()];
        const V3 normal = s.Turn({(b.y - a.y) * winding, -(b.x - a.x) * winding});
        mesh.AddQuad(s.Place(a, 0), s.Place(b, 0), s.Place(b, length), s.Place(a, length), normal, !s.closed);
    }
}

// A section narrowing to a point `height` units up its axis, over the section's middle.
void AddPointedFaces(FaceMesh& mesh, const Section& s, double height, game::Point2 middle) {
    std::vector<V3> base;
    for (game::Point2 p : s.outline) base.push_back(s.Place(p, 0));
    mesh.Add(base, Triangulate(s.outline), s.axis * -1.0);
    const V3 apex = s.Place(middle, height);
    V3 centre;
    for (V3 p : base) centre = centre + p * (1.0 / static_cast<double>(base.size()));
    for (size_t i = 0; i < base.size(); ++i) {
        const V3 a = base[i], b = base[(i + 1) % base.size()];
        V3 normal = (b - a).Cross(apex - a);
        if (normal.Dot((a + b) * 0.5 - centre) < 0)
            normal = normal * -1.0;
        mesh.Add({a, b, apex}, {{0, 1, 2}}, normal);
    }
}

// --- the lines -----------------------------------------------------------------------------------

struct LineSet {
    ojson& lines;
    ojson& unitLines;
    std::string prefix;  // "Box 1 "
    int units = 0;

    void Edge(const std::string& name, const std::vector<V3>& points, bool loop) {
        lines.push_back(Line(prefix + name, points, loop));
    }
    void Unit(const std::vector<V3>& points, bool loop) {
        unitLines.push_back(Line(prefix + "Unit " + std::to_string(++units), points, loop, UNIT_LINE_WIDTH,
                                 UNIT_LINE_COLOUR));
    }
};

std::vector<V3> Ring(const Section& s, double along, double scale = 1.0, game::Point2 middle = {}) {
    std::vector<V3> points;
    for (game::Point2 p : s.outline)
        points.push_back(
            s.Place({middle.x + (p.x - middle.x) * scale, middle.y + (p.y - middle.y) * scale}, along));
    return points;
}

// The two outlines of a swept section and the straight lines between its corresponding points; a
// ring at every whole unit between the ends; and along each straight side that runs across a whole
// number of units (a box's faces, a prism's upright sides), a line at each of them.
void AddSweptLines(LineSet& set, const Section& s, double length, const char* firstName,
                   const char* secondName, const char* sideName, size_t sideEvery, bool unitsAcross) {
    set.Edge(firstName, Ring(s, 0), s.closed);
    set.Edge(secondName, Ring(s, length), s.closed);
    int side = 0;
    for (size_t i = 0; i < s.outline.size(); i += sideEvery)
        set.Edge(std::string(sideName) + " " + std::to_string(++side),
                 {s.Place(s.outline[i], 0), s.Place(s.outline[i], length)}, false);
    for (int k = 1; k < length; ++k) set.Unit(Ring(s, k), s.closed);
    if (!unitsAcross)
        return;
    const size_t sides = s.closed ? s.outline.size() : s.outline.size() - 1;
    for (size_t i = 0; i < sides; ++i) {
        const game::Point2 a = s.outline[i], b = s.outline[(i + 1) % s.outline.size()];
        const bool acrossU = a.y == b.y, acrossV = a.x == b.x;
        if (!acrossU && !acrossV)
            continue;  // a slanted side has no whole units across it
        const double from = acrossU ? std::min(a.x, b.x) : std::min(a.y, b.y);
        const double to = acrossU ? std::max(a.x, b.x) : std::max(a.y, b.y);
        for (double t = std::floor(from) + 1; t < to; ++t) {
            const game::Point2 p = acrossU ? game::Point2{t, a.y} : game::Point2{a.x, t};
            set.Unit({s.Place(p, 0), s.Place(p, length)}, false);
        }
    }
}

// Lines across a flat end of whole-unit width and depth (the top of a box): one at each unit.
void AddEndGrid(LineSet& set, const Section& s, double along, double w, double d) {
    for (int i = 1; i < w; ++i)
        set.Unit({s.Place({double(i), 0}, along), s.Place({double(i), d}, along)}, false);
    for (int j = 1; j < d; ++j)
        set.Unit({s.Place({0, double(j)}, along), s.Place({w, double(j)}, along)}, false);
}

const game::ShapeRow& ProfileRow(const std::vector<game::ShapeRow>& shapes, const std::string& name) {
    for (const game::ShapeRow& row : shapes) {
        if (row.name == name)
            return row;
    }
    throw std::runtime_error("\"profile\" \"" + name + "\" has no shape row");
}

void DrawSolid(SolidDrawing& drawing, FaceMesh& mesh, const DesignedSolid& solid, int index,
               const std::vector<game::ShapeRow>& shapes) {
    const double x = solid.x, y = solid.y, z = solid.z;
    std::string prefix = solid.type;
    prefix[0] = static_cast<char>(prefix[0] - 'a' + 'A');
    LineSet set{drawing.lines, drawing.unitLines, prefix + " " + std::to_string(index) + " "};
    if (solid.type == "box") {
        const double w = solid.size[0], h = solid.size[1], d = solid.size[2];
        Section s = Across('y', x, y, z);
        s.outline = SquareOutline(w, d);
        AddSweptLines(set, s, h, "Bottom", "Top", "Edge", 1, true);
        AddEndGrid(set, s, h, w, d);
        AddSweptFaces(mesh, s, h);
    } else if (solid.type == "pyramid" || solid.type == "cone") {
        const bool pyramid = solid.type == "pyramid";
        const double n = solid.extent;
        Section s = Across('y', x, y, z);
        s.outline = pyramid ? SquareOutline(n, n) : CircleOutline(n);
        const game::Point2 middle{n / 2.0, n / 2.0};
        const V3 apex = s.Place(middle, n);
        set.Edge("Base", Ring(s, 0), true);
        const size_t every = pyramid ? 1 : CIRCLE_SEGMENTS / 4;
        int ridge = 0;
        for (size_t i = 0; i < s.outline.size(); i += every)
            set.Edge(std::string(pyramid ? "Ridge " : "Side ") + std::to_string(++ridge),
                     {s.Place(s.outline[i], 0), apex}, false);
        for (int k = 1; k < n; ++k) set.Unit(Ring(s, k, 1.0 - k / n, middle), true);
        AddPointedFaces(mesh, s, n, middle);
    } else if (solid.type == "cylinder") {
        const bool upright = solid.axis == 'y';
        Section s = Across(solid.axis, x, y, z);
        s.outline = CircleOutline(solid.extent);
        AddSweptLines(set, s, solid.length, upright ? "Bottom" : "End 1", upright ? "Top" : "End 2", "Side",
                      CIRCLE_SEGMENTS / 4, false);
        AddSweptFaces(mesh, s, solid.length);
    } else {
        const game::ShapeRow& row = ProfileRow(shapes, solid.profile);
        if (row.kind == game::OutlineKind::STADIUM)
            throw std::runtime_error("a prism's profile has straight edges: draw a round one as a cylinder");
        Section s = Across(solid.axis, x, y, z, row.Width(solid.extent), true);
        s.outline = row.OutlineAt(solid.extent);
        s.closed = row.kind == game::OutlineKind::POLYGON;
        AddSweptLines(set, s, solid.length, "End 1", "End 2", "Edge", 1, true);
        AddSweptFaces(mesh, s, solid.length);
    }
}

void WriteRows(std::ostringstream& out, const char* key, const ojson& rows, size_t perLine, bool last) {
    out << " \"" << key << "\": [";
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i % perLine == 0)
            out << "\n  ";
        out << rows[i].dump() << (i + 1 < rows.size() ? (i % perLine == perLine - 1 ? "," : ", ") : "");
    }
    out << (rows.empty() ? "]" : "\n ]") << (last ? "\n" : ",\n");
}
}  // namespace

SolidDrawing DrawSolids(const std::vector<DesignedSolid>& solids, const std::vector<game::ShapeRow>& shapes) {
    SolidDrawing drawing;
    FaceMesh mesh;
    int index = 0;
    for (const DesignedSolid& solid : solids) {
        try {
            DrawSolid(drawing, mesh, solid, ++index, shapes);
        } catch (const std::exception& e) {
            throw std::runtime_error(solid.where + ": " + e.what());
        }
    }
    drawing.mesh = mesh.File();
    return drawing;
}

std::string MeshFileText(const nlohmann::ordered_json& mesh) {
    std::ostringstream out;
    out << "{\n \"kind\": \"mesh\",\n";
    WriteRows(out, "vertices", mesh.at("vertices"), 1, false);
    WriteRows(out, "triangles", mesh.at("triangles"), 3, false);
    WriteRows(out, "colors", mesh.at("colors"), 1, true);
    out << "}\n";
    return out.str();
}

}  // namespace tools
