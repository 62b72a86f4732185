#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/solver/ItemLibrary.h"
#include "game/solver/PlacedItem.h"

namespace tools {

// A stage designed as a small solid, from which the three goal views follow. A design file
// "content-src/stages/<Stage>.json" names what the stage offers ("shelf", "enabledWorlds": see
// StageScene.h) and lists solids with their lower-left-front corner "at" [x, y, z]:
// x to the right, y up, z away from the front. Everything stays inside the 10-unit cube.
//   {"type": "box", "at": [3, 0, 3], "size": [3, 2, 3]}
//   {"type": "cylinder", "at": [3, 2, 3], "axis": "y", "diameter": 3, "length": 2}
//   {"type": "pyramid", "at": [3, 2, 3], "size": 3}          square base, apex up
//   {"type": "cone", "at": [3, 2, 3], "diameter": 3}          round base, apex up, as tall as wide
//   {"type": "prism", "at": [0, 0, 0], "profile": "Right Triangle LB Overall", "size": 2,
//    "axis": "z", "length": 3}                               the profile extruded along the axis
// A prism's profile is drawn as seen in the view along its axis (front for z, top for y, left for x).
// The views: world 2 looks down (x right, z up the picture), world 3 looks from the left (the front
// of the solid on the right), world 4 looks from the front (x right, y up).
//
// An optional "prefabs": ["prefabs/Cloud Canvas"] adds instances of those prefabs to the stage scene.
// The stage's flow: "controller" is the stage controller component put on "Game Manager" in place of
// the template's ({"type": "NormalStageManager", "scriptFileName": "Stage101", "nextStageName":
// "Stage102"}), "hintFileName" names the tutorial hint lines, "music" the clip the stage plays
// ("Sounds/Music/Day Two"; without it the stage template's), and "objects" adds scene objects as they
// are (blink lists, guide pages). "stageHiddenAtStart": true starts the stage's own objects inactive,
// for an added object that shows them later (an e-mail before the stage). "loadingOverlay": true adds
// the overlay a stage opens behind (LoadingOverlay.h), for its controller's `loadingAnim`.
//
// Returns the items that draw the three views; an outline no item set can draw (a rectangle longer
// than twice its width, say) throws std::runtime_error naming the solid.
std::vector<game::PlacedItem> ProjectDesign(const nlohmann::json& design, game::ItemLibrary& items);

// The stage goal file of the views those items draw.
std::string GoalFileText(const std::vector<game::PlacedItem>& placements, game::ItemLibrary& items);

}  // namespace tools
