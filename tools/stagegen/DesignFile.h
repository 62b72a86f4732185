#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/solver/ShelfOffer.h"
#include "tools/stagegen/GuideObjects.h"

namespace tools {

// One solid of a stage design, checked (the format is in StageDesign.h).
struct DesignedSolid {
    std::string type;   // "box", "cylinder", "pyramid", "cone" or "prism"
    std::string where;  // "stage design: solid 1", for errors
    int x = 0, y = 0, z = 0;
    std::array<int, 3> size{};  // a box's width, height and depth
    int extent = 0;             // a pyramid's or prism's size, a cone's or cylinder's diameter
    int length = 0;             // along the axis of a cylinder or prism
    char axis = 'y';            // 'x', 'y' or 'z'
    std::string profile;        // the item a prism extrudes
};

struct StageDesign {
    std::vector<game::ShelfOffer> shelf;  // empty when the design names none
    std::array<bool, 3> enabled{true, true, true};
    std::vector<DesignedSolid> solids;
    std::vector<std::string> prefabs;     // instances added to the scene as they are (links, overlays)
    nlohmann::json controller;            // the stage controller component; null keeps the template's
    std::string hintFileName;             // the tutorial hint lines; "" for none
    std::string music;                    // the clip of "Background Music ASRC"; "" keeps the stage's own
    std::vector<nlohmann::json> objects;  // scene objects added as they are (blink lists, themes)
    std::vector<GuideDesign> guides;      // paged guides, under "Guide Canvas"
    // Components added to "Game Manager" beside the controller (a blink list the controller reads
    // from its own object)
    std::vector<nlohmann::json> controllerComponents;
    bool stageHiddenAtStart = false;  // the template's objects start inactive: an added object
                                      // (an e-mail scene's) shows them later
    bool loadingOverlay = false;      // the stage opens behind its loading overlay (LoadingOverlay.h)
};

// Reads a design file's JSON; throws std::runtime_error naming the solid, the member and the value.
StageDesign ReadStageDesign(const nlohmann::json& design);

}  // namespace tools
