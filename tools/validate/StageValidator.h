#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/solver/ShelfOffer.h"
#include "game/solver/StageSolver.h"

namespace engine {
class Engine;
}

namespace tools {

// What a stage offers: its shelf and enabled goal worlds.
struct StageOffer {
    std::vector<game::ShelfOffer> shelf;
    std::array<bool, 3> enabled{true, true, true};
};

struct StageReport {
    std::string line;  // "Stage101: solvable with 3 items (shelf offers 3)", "...: unsolvable: ...", or the
                       // load error
    bool ok = false;
    game::StageSolution solution;
};

// Loads the stage scene "Scenes/<stage>" on the running engine, as the game does, and checks what the
// game loads with it: nothing logged as an exception while it loads and starts, a goal file whose
// components have their pictures ("Textures/IC/<name>"), and shelf slots whose templates name items
// with item files and pictures. Then proves the stage solvable with the shelf the scene holds.
StageReport ValidateStageScene(engine::Engine& engine, const std::string& stage, game::ItemLibrary& items);

// Checks a goal file's text (`goalPath` names it in errors) against a shelf, without a scene: for a
// stage whose scene is not made yet. Item files come from the content root set in engine::Resources.
StageReport ValidateStage(const std::string& stage, const std::string& goalText, const std::string& goalPath,
                          const StageOffer& offer, game::ItemLibrary& items);

}  // namespace tools
