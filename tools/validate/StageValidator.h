#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "game/solver/ShelfOffer.h"
#include "game/solver/StageSolver.h"

namespace tools {

// A stage's shelf and enabled goal worlds. They belong to the stage scene; until the scenes carry
// them, each stage has a sidecar "content-src/stages/<Stage>.shelf.json":
//   {"shelf": "Rectangle Overall=3;Circle Overall=1", "enabledWorlds": [2, 3, 4]}
struct StageOffer {
    std::vector<ShelfOffer> shelf;
    std::array<bool, 3> enabled{true, true, true};
};
// Throws std::runtime_error naming the file when it is missing or malformed.
StageOffer ReadShelfSidecar(const std::filesystem::path& file);

struct StageReport {
    std::string line;  // "Stage101: solvable with 3 items (shelf offers 3)", "...: unsolvable: ...", or the
                       // load error
    bool ok = false;
    StageSolution solution;
};

// Checks one stage: its goal file text (`goalPath` names it in errors) against what it offers.
// Item files come from the content root set in engine::Resources.
StageReport ValidateStage(const std::string& stage, const std::string& goalText, const std::string& goalPath,
                          const StageOffer& offer, ItemLibrary& items);

}  // namespace tools
