#include "game/shapes/ShapeTable.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace tools {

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
            if (term.empty() || used != term.size()) {
                throw std::invalid_argument("coordinate \"" + text + "\": \"" + term +
                                            "\" is not a number, w, h, w/2 or h/2");
            }
            c.constant += sign * value;
        }
        any = true;
        i = end == std::string::npos ? text.size() : end;
    }
    if (!any)
        throw std::invalid_argument("coordinate is empty");
    return c;
}

double ShapeRow::Width(int size) const {
    return scalingType == "VERTICAL" ? 1.0 : static_cast<double>(size);
}
double ShapeRow::Height(int size) const {
    return scalingType == "HORIZONTAL" ? 1.0 : static_cast<double>(size);
}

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

void ReadFile(const std::filesystem::path& file, std::vector<ShapeRow>& rows) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("Cannot read shape definition " + file.string());
    const std::string where = file.string();
    try {
        nlohmann::json doc = nlohmann::json::parse(in);
        for (const auto& item : doc.at("items")) {
            ShapeRow row;
            row.source = where;
            row.className = doc.at("class").get<std::string>();
            row.hitOffset = doc.at("hitOffset").get<double>();
            row.hitPadding = doc.at("hitPadding").get<double>();
            row.name = item.at("name").get<std::string>();
            row.scalingType = item.at("scalingType").get<std::string>();
            if (row.scalingType != "OVERALL" && row.scalingType != "VERTICAL" &&
                row.scalingType != "HORIZONTAL") {
                throw std::runtime_error("item \"" + row.name + "\": scalingType \"" + row.scalingType +
                                         "\" is not OVERALL, VERTICAL or HORIZONTAL");
            }
            row.kind = ParseKind(item.at("kind").get<std::string>(), where + ": item \"" + row.name + "\"");
            if (item.contains("outline")) {
                for (const auto& p : item.at("outline")) {
                    row.outline.push_back({ShapeCoord::Parse(p.at(0).get<std::string>()),
                                           ShapeCoord::Parse(p.at(1).get<std::string>())});
                }
            }
            if (row.kind != OutlineKind::STADIUM && row.outline.size() < 2) {
                throw std::runtime_error("item \"" + row.name + "\": an outline needs at least two points");
            }
            rows.push_back(std::move(row));
        }
    } catch (const std::exception& e) {
        throw std::runtime_error(where + ": " + e.what());
    }
}
}  // namespace

std::vector<ShapeRow> LoadShapeTable(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<ShapeRow> rows;
    for (const auto& file : files) ReadFile(file, rows);
    if (rows.empty())
        throw std::runtime_error("No shape definitions in " + folder.string());
    return rows;
}

}  // namespace tools
