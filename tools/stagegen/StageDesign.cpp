/*
 * Derives the front, top and left views of a design's solids as placed items, and writes the goal
 * text from such items. ProjectSolid adds the outlines of one solid to a shared list, leaving
 * rectangular ones to AddRectangle. ProjectDesign then places the whole list on the grids once,
 * purely to find items that stick out. The solids are projected independently, so edges that one
 * solid would hide behind another are still drawn.
 */
#include "tools/stagegen/StageDesign.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "game/puzzle/GridGeometry.h"
#include "tools/stagegen/DesignFile.h"

namespace tools {

namespace {
constexpr int TOP = 2;
constexpr int LEFT = 3;
constexpr int FRONT = 4;

// The outline of a w x h rectangle: one item when a rectangle item has that shape, else four corners
// overlapping along the long sides.
void AddRectangle(std::vector<game::PlacedItem>& out, int w, int h, int x, int y, int world,
                  const std::string& where) {
    auto add = [&](const char* item, int size, int px, int py) {
        out.push_back({item, size, px, py, world});
    };
    const int shortSide = std::min(w, h);
    const int longSide = std::max(w, h);
    // Squares are taken first, so a 1 x 1 outline becomes "Rectangle Overall" and does not reach
    // the one-wide cases below.
    if (w == h && w <= game::ITEM_SIZE_COUNT)
        return add("Rectangle Overall", w, x, y);
    if (w == 1 && h <= game::ITEM_SIZE_COUNT)
        return add("Rectangle Vertical", h, x, y);
    if (h == 1 && w <= game::ITEM_SIZE_COUNT)
        return add("Rectangle Horizontal", w, x, y);
    // Corner pieces of the short side's size s reach s units in from either end, so they meet only
    // while the long side is at most 2s. A 5 x 3 outline works with an overlap of 1; 5 x 2 would
    // leave a gap of 1 in the long sides.
    if (shortSide < 1 || shortSide > game::ITEM_SIZE_COUNT || longSide > 2 * shortSide) {
        throw std::runtime_error(
            where + ": its " + game::ViewName(world) + " is a " + std::to_string(w) + " x " +
            std::to_string(h) +
            " rectangle, which the items cannot draw; keep a side within 5 and at most twice the other");
    }
    const int s = shortSide;
    add("Rectangular Corner LB Overall", s, x, y);
    // The far pair is shifted by the long side minus s, so its outer edge lands on the rectangle's
    // end: for 3 x 2 the right corners start at x + 1 and end at x + 3.
    if (w > h) {
        add("Rectangular Corner LT Overall", s, x, y);
        add("Rectangular Corner RB Overall", s, x + w - s, y);
        add("Rectangular Corner RT Overall", s, x + w - s, y);
    } else {
        add("Rectangular Corner RB Overall", s, x, y);
        add("Rectangular Corner LT Overall", s, x, y + h - s);
        add("Rectangular Corner RT Overall", s, x, y + h - s);
    }
}

// The left view sees depth from the back on its left to the front on its right.
int LeftX(const DesignedSolid& s, int depth) {
    // Mirrors z and returns the left edge of the picture: in the 10-unit cube a solid at z = 3
    // that is 2 deep starts at 10 - 3 - 2 = 5.
    return game::GRID_SIZE - s.z - depth;
}

void ProjectSolid(const DesignedSolid& s, game::ItemLibrary& items, std::vector<game::PlacedItem>& out) {
    if (s.type == "box") {
        AddRectangle(out, s.size[0], s.size[1], s.x, s.y, FRONT, s.where);
        AddRectangle(out, s.size[0], s.size[2], s.x, s.z, TOP, s.where);
        AddRectangle(out, s.size[2], s.size[1], LeftX(s, s.size[2]), s.y, LEFT, s.where);
    } else if (s.type == "pyramid" || s.type == "cone") {
        const int n = s.extent;
        out.push_back({"Isosceles Triangle Up Overall", n, s.x, s.y, FRONT});
        out.push_back({"Isosceles Triangle Up Overall", n, LeftX(s, n), s.y, LEFT});
        if (s.type == "cone") {
            out.push_back({"Circle Overall", n, s.x, s.z, TOP});
        } else {  // the base square with both diagonals to the apex
            // Three triangles are enough: LB brings the left and bottom sides with one diagonal,
            // LT adds the top side with the other diagonal, and RB adds the right side.
            for (const char* corner :
                 {"Right Triangle LB Overall", "Right Triangle LT Overall", "Right Triangle RB Overall"}) {
                out.push_back({corner, n, s.x, s.z, TOP});
            }
        }
    } else {  // a cylinder or a prism: its profile along the axis
        const std::string profile = s.type == "cylinder" ? "Circle Overall" : s.profile;
        const int size = s.extent;
        const int length = s.length;
        // Tested before the profile is looked up at this size, so that the error can name the
        // solid.
        if (size > game::ITEM_SIZE_COUNT)
            throw std::runtime_error(s.where + ": sizes run from 1 to 5");
        // pw and ph are the profile's width and height as drawn in the view along the axis. The
        // other two views see rectangles made of the length and one of these: an upright cylinder
        // of diameter 3 and length 2 gives a circle from the top and 3 x 2 from the front and the
        // left.
        auto [pw, ph] = items.RectSize(profile, size);
        if (s.axis == 'z') {
            out.push_back({profile, size, s.x, s.y, FRONT});
            AddRectangle(out, pw, length, s.x, s.z, TOP, s.where);
            AddRectangle(out, length, ph, LeftX(s, length), s.y, LEFT, s.where);
        } else if (s.axis == 'y') {
            out.push_back({profile, size, s.x, s.z, TOP});
            AddRectangle(out, pw, length, s.x, s.y, FRONT, s.where);
            AddRectangle(out, ph, length, LeftX(s, ph), s.y, LEFT, s.where);
        } else {
            out.push_back({profile, size, LeftX(s, pw), s.y, LEFT});
            AddRectangle(out, length, ph, s.x, s.y, FRONT, s.where);
            AddRectangle(out, length, pw, s.x, s.z, TOP, s.where);
        }
    }
}
}  // namespace

std::vector<game::PlacedItem> ProjectDesign(const nlohmann::json& design, game::ItemLibrary& items) {
    std::vector<game::PlacedItem> out;
    for (const DesignedSolid& solid : ReadStageDesign(design).solids) ProjectSolid(solid, items, out);
    // Placing them checks that every view stays inside the playing area.
    try {
        // The grids are thrown away; the call is made for its std::out_of_range, which is turned
        // into the error type that the header promises.
        game::BuildWorlds(out, items);
    } catch (const std::out_of_range& e) {
        throw std::runtime_error(std::string("the design leaves the 10-unit cube: ") + e.what());
    }
    return out;
}

std::string GoalFileText(const std::vector<game::PlacedItem>& placements, game::ItemLibrary& items) {
    auto worlds = game::BuildWorlds(placements, items);
    std::string text;
    for (int g = 0; g < game::GOAL_WORLD_COUNT; ++g) {
        text += "QUAD " + std::to_string(g) + "\n";
        for (int x = 0; x < game::GRID_POINTS; ++x) {
            for (int y = 0; y < game::GRID_POINTS; ++y) {
                // A set keeps one copy of a name where items overlap and sorts the names, so the
                // text does not depend on the order of the placements.
                std::set<std::string> names;
                for (const auto& ic : worlds[static_cast<size_t>(g)].ICBPArray(x, y).ICList)
                    names.insert(ic.ItemComponentName);
                if (names.empty())
                    continue;
                char cell[8];
                // Two digits per coordinate, x first: the point x = 3, y = 7 becomes "0307".
                std::snprintf(cell, sizeof cell, "%02d%02d", x, y);
                text += cell;
                for (const auto& n : names) text += " " + n;
                text += "\n";
            }
        }
    }
    return text;
}

}  // namespace tools
