/*
 * Reads the shape definitions from a folder of JSON files and works out their outlines at a given
 * size. LoadShapeTable collects and sorts the files, and ReadFile appends one row for each item,
 * with its coordinates parsed into linear formulas of width and height. Sizes come in only later,
 * when OutlineAt evaluates those formulas. An error in one file ends the whole load with an
 * exception, so no partial table is returned.
 */
#include "game/shapes/ShapeTable.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/JsonCursor.h"

namespace game {

// Reads signed terms from left to right and adds each to its factor, so repeated terms sum up.
// "h/2+0.5" gives hFactor 0.5 and constant 0.5.
ShapeCoord ShapeCoord::Parse(const std::string& text) {
    ShapeCoord c;
    size_t i = 0;
    bool any = false;
    while (i < text.size()) {
        double sign = 1.0;
        if (text[i] == '+' || text[i] == '-') {
            sign = text[i] == '-' ? -1.0 : 1.0;
            ++i;
        } else if (any) {
            throw std::invalid_argument("coordinate \"" + text + "\": terms are joined by + or -");
        }
        // A sign ends the term wherever it stands, so exponents do not work: "1e-3" is cut to
        // "1e", which is then refused.
        size_t end = text.find_first_of("+-", i);
        std::string term = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (term == "w")
            c.wFactor += sign;
        else if (term == "h")
            c.hFactor += sign;
        else if (term == "w/2")
            c.wFactor += sign * 0.5;
        else if (term == "h/2")
            c.hFactor += sign * 0.5;
        else {
            size_t used = 0;
            double value = 0.0;
            try {
                value = std::stod(term, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // std::stod accepts a number with trailing text, so comparing the used length is what
            // refuses "2w". The empty test catches a dangling sign such as "w+", where both
            // lengths are 0.
            if (term.empty() || used != term.size()) {
                throw std::invalid_argument("coordinate \"" + text + "\": \"" + term +
                                            "\" is not a number, w, h, w/2 or h/2");
            }
            c.constant += sign * value;
        }
        any = true;
        // Continues at the sign itself, not after it, so that the next turn reads it as that
        // term's sign.
        i = end == std::string::npos ? text.size() : end;
    }
    // Only an empty text gets here without a term, because any other text runs the loop at least
    // once.
    if (!any)
        throw std::invalid_argument("coordinate is empty");
    return c;
}

// Width and Height each hold still for one scaling type, and OVERALL grows both: HORIZONTAL at
// size 4 is 4 by 1.
double ShapeRow::Width(int size) const {
    return scalingType == "VERTICAL" ? 1.0 : static_cast<double>(size);
}
double ShapeRow::Height(int size) const {
    return scalingType == "HORIZONTAL" ? 1.0 : static_cast<double>(size);
}

// Yields one point for each outline entry, in the same order, at every size. WidenedPolygon relies
// on this when it pairs a computed point with its formula by index.
std::vector<Point2> ShapeRow::OutlineAt(int size) const {
    std::vector<Point2> points;
    for (const ShapePoint& p : outline) {
        points.push_back({p.x.At(Width(size), Height(size)), p.y.At(Width(size), Height(size))});
    }
    return points;
}

namespace {
OutlineKind ParseKind(const std::string& text, const std::string& where) {
    if (text == "polygon")
        return OutlineKind::POLYGON;
    if (text == "polyline")
        return OutlineKind::POLYLINE;
    if (text == "stadium")
        return OutlineKind::STADIUM;
    throw std::runtime_error(where + ": kind \"" + text + "\" is not polygon, polyline or stadium");
}

// Passed to the JSON cursor in ReadFile as its way to raise an error; it must not return.
[[noreturn]] void Throw(const std::string& message) {
    throw std::runtime_error(message);
}

ShapePoint ReadPoint(const engine::JsonCursor& point) {
    const nlohmann::json& p = point.json();
    // The tests run left to right, so p[0] and p[1] are read only once p is known to be an array
    // of two.
    if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string())
        point.Fail("is " + engine::JsonCursor::Show(p) + ", expected two coordinates [\"x\", \"y\"]");
    // Parse knows just the text of the coordinate; catching its exception here lets the point's
    // cursor report it.
    try {
        return {ShapeCoord::Parse(p[0].get<std::string>()), ShapeCoord::Parse(p[1].get<std::string>())};
    } catch (const std::invalid_argument& e) {
        point.Fail(e.what());
    }
}

void ReadFile(const std::filesystem::path& file, std::vector<ShapeRow>& rows) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("Cannot read shape definition " + file.string());
    const std::string where = file.string();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(where + ": " + e.what());
    }
    const engine::JsonCursor table(doc, where, Throw);
    table.ExpectObject({"class", "hitOffset", "hitPadding", "items"});
    // The class and both hit values are stated once per file and copied into each of its rows.
    const std::string className = table.String("class");
    const double hitOffset = table.Number("hitOffset");
    const double hitPadding = table.Number("hitPadding");
    for (const engine::JsonCursor& item : table.Elements("items", "item")) {
        item.ExpectObject({"name", "scalingType", "kind", "outline"});
        ShapeRow row;
        row.source = where;
        row.className = className;
        row.hitOffset = hitOffset;
        row.hitPadding = hitPadding;
        row.name = item.String("name");
        // The name has to be read through the plain item cursor first; from here on the relabelled
        // cursor puts that name into the messages.
        const engine::JsonCursor at = item.Relabel("item \"" + row.name + "\"");
        row.scalingType = at.String("scalingType");
        if (row.scalingType != "OVERALL" && row.scalingType != "VERTICAL" && row.scalingType != "HORIZONTAL")
            at.FailMember("scalingType", "not OVERALL, VERTICAL or HORIZONTAL");
        row.kind = ParseKind(at.String("kind"), at.where());
        for (const engine::JsonCursor& point : at.Elements("outline", "point"))
            row.outline.push_back(ReadPoint(point));
        // A stadium may leave its outline empty, since OutlinePiecesAt draws it from width and
        // height.
        if (row.kind != OutlineKind::STADIUM && row.outline.size() < 2)
            at.Fail("an outline needs at least two points");
        rows.push_back(std::move(row));
    }
}
}  // namespace

std::vector<ShapeRow> LoadShapeTable(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory iteration has no specified order, so sorting is what makes the row order
    // repeatable.
    std::sort(files.begin(), files.end());
    std::vector<ShapeRow> rows;
    for (const auto& file : files) ReadFile(file, rows);
    // Also reached when files exist but none of them lists an item.
    if (rows.empty())
        throw std::runtime_error("No shape definitions in " + folder.string());
    return rows;
}

}  // namespace game
