#include "tools/validate/StageValidator.h"

#include "game/solver/ItemLibrary.h"

#include <fstream>
#include <numeric>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace tools {

StageOffer ReadShelfSidecar(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error(
            "no shelf sidecar " + file.string() +
            ": write {\"shelf\": \"ITEM NAME=COUNT;...\", \"enabledWorlds\": [2, 3, 4]}");
    }
    StageOffer offer;
    try {
        nlohmann::json doc = nlohmann::json::parse(in);
        offer.shelf = ParseShelf(doc.at("shelf").get<std::string>());
        if (doc.contains("enabledWorlds")) {
            offer.enabled = {false, false, false};
            for (int world : doc.at("enabledWorlds").get<std::vector<int>>()) {
                if (world < 2 || world > 4)
                    throw std::runtime_error("enabledWorlds lists goal worlds 2, 3 and 4 only");
                offer.enabled[static_cast<size_t>(world - 2)] = true;
            }
        }
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    return offer;
}

StageReport ValidateStage(const std::string& stage, const std::string& goalText, const std::string& goalPath,
                          const StageOffer& offer, ItemLibrary& items) {
    StageReport report;
    try {
        StagePuzzle puzzle;
        puzzle.goals = ReadGoalGrids(goalText, goalPath);
        puzzle.enabled = offer.enabled;
        puzzle.shelf = offer.shelf;
        report.solution = SolveStage(puzzle, items);
    } catch (const std::exception& e) {
        report.line = stage + ": " + e.what();
        return report;
    }
    int offered = std::accumulate(offer.shelf.begin(), offer.shelf.end(), 0,
                                  [](int sum, const ShelfOffer& o) { return sum + o.count; });
    if (report.solution.solvable) {
        report.ok = true;
        report.line = stage + ": solvable with " + std::to_string(report.solution.placements.size()) +
                      " items (shelf offers " + std::to_string(offered) + ")";
    } else {
        report.line = stage + ": unsolvable: " + report.solution.reason;
    }
    return report;
}

}  // namespace tools
