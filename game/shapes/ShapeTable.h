#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// A coordinate of an outline: constant + wFactor * width + hFactor * height, in world units.
struct ShapeCoord {
    double constant = 0.0;
    double wFactor = 0.0;
    double hFactor = 0.0;

    double At(double w, double h) const { return constant + wFactor * w + hFactor * h; }
    // "0", "0.5", "w", "h/2", "w-0.5", "h/2+0.5", ...; throws std::invalid_argument naming the text.
    static ShapeCoord Parse(const std::string& text);
};

struct ShapePoint {
    ShapeCoord x;
    ShapeCoord y;
};

struct Point2 {
    double x = 0.0;
    double y = 0.0;
};

enum class OutlineKind { POLYGON, POLYLINE, STADIUM };

// One name row of the shape tables: an item, its shape class and its outline.
struct ShapeRow {
    std::string name;
    std::string className;
    std::string scalingType;  // "OVERALL", "VERTICAL" or "HORIZONTAL"
    OutlineKind kind = OutlineKind::POLYGON;
    std::vector<ShapePoint> outline;  // polygon and polyline points, in collider order
    double hitOffset = 0.0;
    double hitPadding = 0.0;
    std::string source;  // the file the row came from, for messages

    // Width and height of the item's rectangle at size 1..5.
    double Width(int size) const;
    double Height(int size) const;
    std::vector<Point2> OutlineAt(int size) const;
};

// Every shape row of the definitions in a folder (one JSON file per shape class), by file name
// order, then row order. A malformed file throws std::runtime_error naming the file and field.
std::vector<ShapeRow> LoadShapeTable(const std::filesystem::path& folder);

}  // namespace game
