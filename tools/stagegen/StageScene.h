#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shapes/ShapeTable.h"

namespace tools {

// The stage scene of a design: the stage template scene ("Scenes/Puzzle Stage Template") with the
// stage's goal file and enabled goal worlds on "Game Manager", one "Item Slot" per shelf entry on
// "Item Shelf", and a "Solid" object that draws the design's solids in world 1 (SolidDrawing.h): its
// lines as children, its faces from the mesh file SolidMeshPath(stage). The design
// names what it offers beside its solids:
//   "shelf": "Rectangle Overall=3;Circle Overall=1", "enabledWorlds": [2, 3, 4]
// `shapes` gives the outlines of prism profiles. Whatever the design, the scene carries the colour
// theme of the stage's day, taken from the loading cover `loadingCanvas` (StageWiring.h), and sends
// every sound through the mixer. Throws std::runtime_error naming the field.
nlohmann::ordered_json StageScene(const std::string& stage, const nlohmann::json& design,
                                  const nlohmann::ordered_json& stageTemplate,
                                  const std::vector<game::ShapeRow>& shapes,
                                  const nlohmann::ordered_json& loadingCanvas);

// The content path of the mesh of a stage's solid faces, and that mesh for a design.
std::string SolidMeshPath(const std::string& stage);
nlohmann::ordered_json SolidMesh(const nlohmann::json& design, const std::vector<game::ShapeRow>& shapes);

// The scene file's text, as shipped: one space of indent per level, no final line feed.
std::string SceneFileText(const nlohmann::ordered_json& scene);

}  // namespace tools
