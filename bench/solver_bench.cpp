// The stage solver that the validator runs on every stage: each shipped stage as its scene loads it,
// and generated stages of 15 to 25 items, which show how the exact search grows past the shipped ones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/resources/RegisterResourceTypes.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/StagePuzzleOfScene.h"
#include "game/common/StageName.h"
#include "game/registry/ComponentRegistry.h"
#include "game/shapes/ShapeTable.h"
#include "game/solver/ItemLibrary.h"
#include "game/solver/StageSolver.h"
#include "tools/stagegen/StageDesign.h"

namespace {

namespace fs = std::filesystem;

const fs::path CONTENT = fs::path(QV_SOURCE_DIR) / "content";

game::ItemLibrary& Items() {
    static game::ItemLibrary items(game::LoadShapeTable(CONTENT / "Shapes"));
    return items;
}

// Every puzzle stage, loaded once as the game loads it: not the question scene, whose pieces answer
// questions, nor the ending, whose stage waits hidden behind its e-mail.
std::map<std::string, game::StagePuzzle> ShippedPuzzles() {
    std::map<std::string, game::StagePuzzle> puzzles;
    const fs::path prefs = fs::temp_directory_path() / ("quadview-solver-bench-" + std::to_string(getpid()));
    {
        engine::HeadlessPlatform platform;
        engine::Engine engine({&platform, CONTENT, prefs});
        for (const auto& entry : fs::directory_iterator(CONTENT / "Stages")) {
            const std::string stage = entry.path().stem().string();
            const game::StageName name(stage);
            if (name.IsMidnight() || stage == game::StageName::ENDING_STAGE)
                continue;
            engine::SceneManager::LoadScene(stage);
            engine.Frame();
            puzzles[stage] = game::PuzzleOf(game::FindStageParts());
        }
    }
    fs::remove(prefs);
    return puzzles;
}

void BM_SolveShippedStage(benchmark::State& state, const game::StagePuzzle& puzzle) {
    size_t items = 0;
    for (auto _ : state) {
        game::StageSolution solution = game::SolveStage(puzzle, Items());
        if (!solution.solvable)
            state.SkipWithError(solution.reason.c_str());
        items = solution.placements.size();
    }
    state.counters["items"] = static_cast<double>(items);
}

// A random stage design whose views the generator draws with `wanted` items: boxes, cylinders,
// pyramids, cones and prisms of drawable sizes, anywhere in the cube; its shelf offers what the
// generator used and two copies of an item it did not, as a trap. With `scarce` squares fewer on the
// shelf and two corners for each instead, the views compete for the squares: the hardest search.
struct Generated {
    game::StagePuzzle puzzle;
    size_t drawnWith = 0;
};

nlohmann::json RandomSolid(std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    static const char* const PROFILES[] = {"Right Triangle LB Overall", "Isosceles Triangle Up Overall",
                                           "Diamond Overall", "Parallelogram Wide L Overall",
                                           "Right Triangle RT Overall"};
    static const char* const AXES[] = {"x", "y", "z"};
    const int kind = pick(0, 4);
    const int n = pick(1, 4);
    nlohmann::json at = {pick(0, 10 - n), pick(0, 10 - n), pick(0, 10 - n)};
    switch (kind) {
        case 0: {
            const int w = pick(1, 4), h = pick(1, 4), d = pick(1, 4);
            return {{"type", "box"},
                    {"at", {pick(0, 10 - w), pick(0, 10 - h), pick(0, 10 - d)}},
                    {"size", {w, h, d}}};
        }
        case 1:
            return {
                {"type", "cylinder"}, {"at", at}, {"axis", AXES[pick(0, 2)]}, {"diameter", n}, {"length", n}};
        case 2:
            return {{"type", "pyramid"}, {"at", at}, {"size", n}};
        case 3:
            return {{"type", "cone"}, {"at", at}, {"diameter", n}};
        default:
            return {{"type", "prism"},          {"at", at},   {"profile", PROFILES[pick(0, 4)]}, {"size", n},
                    {"axis", AXES[pick(0, 2)]}, {"length", n}};
    }
}

Generated GeneratedStage(size_t wanted, unsigned seed, int scarce) {
    std::mt19937 rng(seed);
    nlohmann::json design = {{"solids", nlohmann::json::array()}};
    std::vector<game::PlacedItem> drawn;
    // Solids that do not fit, or draw past the count wanted, are taken out again; a design that
    // cannot reach the count starts over.
    for (int misses = 0; drawn.size() != wanted; ++misses) {
        if (misses == 20) {
            design["solids"].clear();
            drawn.clear();
            misses = 0;
        }
        design["solids"].push_back(RandomSolid(rng));
        try {
            std::vector<game::PlacedItem> more = tools::ProjectDesign(design, Items());
            if (more.size() <= wanted) {
                drawn = std::move(more);
                continue;
            }
        } catch (const std::runtime_error&) {
        }
        design["solids"].erase(design["solids"].size() - 1);
    }
    Generated g;
    g.drawnWith = drawn.size();
    g.puzzle.goals = game::BuildWorlds(drawn, Items());
    std::map<std::string, int> counts;
    for (const game::PlacedItem& p : drawn) ++counts[p.item];
    for (const auto& [item, count] : counts) g.puzzle.shelf.push_back({item, count});
    const char* trap = counts.count("Circle Overall") ? "Rectangle Overall" : "Circle Overall";
    g.puzzle.shelf.push_back({trap, 2});
    if (scarce > 0) {
        for (auto& offer : g.puzzle.shelf)
            if (offer.item == "Rectangle Overall")
                offer.count = std::max(0, offer.count - scarce);
        for (const char* corner : {"Rectangular Corner LB Overall", "Rectangular Corner RT Overall"})
            g.puzzle.shelf.push_back({corner, 2 * scarce});
    }
    return g;
}

void BM_SolveGeneratedStage(benchmark::State& state) {
    const size_t wanted = static_cast<size_t>(state.range(0));
    const unsigned seed = static_cast<unsigned>(state.range(1));
    static std::map<std::vector<int64_t>, Generated> made;
    const std::vector<int64_t> key{state.range(0), state.range(1), state.range(2)};
    if (!made.count(key))
        made[key] = GeneratedStage(wanted, seed, static_cast<int>(state.range(2)));
    const Generated& g = made[key];
    size_t items = 0;
    for (auto _ : state) {
        game::StageSolution solution = game::SolveStage(g.puzzle, Items());
        if (!solution.solvable)
            state.SkipWithError(solution.reason.c_str());
        items = solution.placements.size();
    }
    state.counters["drawn"] = static_cast<double>(g.drawnWith);
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_SolveGeneratedStage)
    ->ArgsProduct({{15, 20, 25}, benchmark::CreateDenseRange(1, 10, 1), {0, 4}})
    ->ArgNames({"items", "seed", "scarce"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::SetLogToStderr(false);  // the stages' loading lines would bury the table
    engine::RegisterResourceTypes();
    game::RegisterGameTypes();
    engine::Resources::SetRoot(CONTENT);
    static const std::map<std::string, game::StagePuzzle> shipped = ShippedPuzzles();
    for (const auto& [stage, puzzle] : shipped) {
        benchmark::RegisterBenchmark(("BM_SolveShippedStage/" + stage).c_str(), BM_SolveShippedStage, puzzle)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
