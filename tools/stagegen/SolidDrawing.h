#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shapes/ShapeTable.h"
#include "tools/stagegen/DesignFile.h"

namespace tools {

// How world 1 draws a stage's solids so that their size and place can be counted: each solid's
// edges as bright lines; a dimmer line at every whole unit across its flat faces, and a ring round
// it at every whole unit along its axis (up a cone or pyramid); and its faces as one mesh, each face
// shaded by how it turns to a light from above the front left, so that depth reads and what lies
// behind is hidden. The faces sit a hair inside the edges, so that the lines on them draw in front.
struct SolidDrawing {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();  // scene objects, one edge each
    // The lines at every whole unit across the faces, one object each: for counting in the orbit,
    // left out where the solid is seen through (a goal view draws edges only).
    nlohmann::ordered_json unitLines = nlohmann::ordered_json::array();
    nlohmann::ordered_json mesh;  // a mesh file ("kind": "mesh")
};

// The drawing of `solids` in their own units (the 10-unit cube from 0 to 10). Throws
// std::runtime_error naming the solid for one that cannot be drawn (a round prism profile).
SolidDrawing DrawSolids(const std::vector<DesignedSolid>& solids, const std::vector<game::ShapeRow>& shapes);

// A mesh file's text: one vertex, triangle or colour a line.
std::string MeshFileText(const nlohmann::ordered_json& mesh);

}  // namespace tools
