// The goal check of a stage with 20 placed items: what every drop, move, resize and delete pays.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/RegisterAudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/resources/RegisterResourceTypes.h"
#include "engine/resources/Resources.h"
#include "game/puzzle/BoxColliderItem.h"
#include "game/puzzle/GoalManager.h"
#include "game/puzzle/PuzzleSeams.h"
#include "game/stage/StageManager.h"

namespace {

namespace fs = std::filesystem;

// Reports that nothing is selected, so the goal check runs as it does with no item in hand.
class NoSelection : public engine::Behaviour, public game::ItemSelection {
public:
    engine::GameObject* CurSelectedItem() const override { return nullptr; }
};
// Reports each world as enabled whatever its number, so none of the three is left out on account
// of its switch.
class AllWorlds : public engine::Behaviour, public game::GoalWorldSwitches {
public:
    bool IsWorldEnabled(int) const override { return true; }
};

// The world runs from 2 to 4, and users subtract 2 to index arrays of three. x and y are the cell
// of the square's lowest corner, and size is its side in cells.
struct Placement {
    int world, x, y, size;
};

// A square outline at sizes 1..5: two pieces on every border point, like the shipped squares.
std::map<std::pair<int, int>, std::vector<std::string>> SquarePieces(int size) {
    // Only points that receive pieces get an entry, so interior points are absent. At size 1,
    // (0,0) takes all four names, (1,0) takes LNAD and LNDG, (0,1) takes LNAB and LNBC, and (1,1)
    // has no entry.
    std::map<std::pair<int, int>, std::vector<std::string>> cells;
    for (int x = 0; x <= size; ++x) {
        for (int y = 0; y <= size; ++y) {
            if (x < size && (y == 0 || y == size))
                cells[{x, y}].insert(cells[{x, y}].end(), {"LNAB", "LNBC"});
            if (y < size && (x == 0 || x == size))
                cells[{x, y}].insert(cells[{x, y}].end(), {"LNAD", "LNDG"});
        }
    }
    return cells;
}

std::string Cell(int x, int y) {
    // Room for four digits and the terminator, which holds while both coordinates stay within 0 to
    // 99. Cell(3, 12) gives "0312".
    char text[8];
    std::snprintf(text, sizeof text, "%02d%02d", x, y);
    return text;
}

// A content root of its own: the square's item file and the goal that the placements meet.
fs::path MakeContent(const std::vector<Placement>& placements) {
    // The path is the same on each call. Existing directories are accepted and the streams
    // truncate their files, so a repeated run writes the same content again.
    fs::path root = fs::temp_directory_path() / "quadview-puzzle-bench";
    fs::create_directories(root / "Items");
    fs::create_directories(root / "Stages");
    std::ofstream item(root / "Items" / "Bench Square.txt", std::ios::binary);
    for (int size = 1; size <= 5; ++size) {
        item << "SIZE " << size << "\n";
        for (const auto& [point, names] : SquarePieces(size)) {
            item << Cell(point.first, point.second);
            for (const auto& n : names) item << " " << n;
            item << "\n";
        }
    }
    // One goal per world, with a set at each point, so that overlapping squares which bring the
    // same name to a point write it once.
    std::array<std::map<std::pair<int, int>, std::set<std::string>>, 3> goals;
    for (const Placement& p : placements) {
        for (const auto& [point, names] : SquarePieces(p.size)) {
            // Shifts the outline to where the item stands: the placement {3, 3, 5, 2} puts its
            // point (0,1) into goals[1] at (3,6).
            goals[static_cast<size_t>(p.world - 2)][{p.x + point.first, p.y + point.second}].insert(
                names.begin(), names.end());
        }
    }
    std::ofstream stage(root / "Stages" / "Bench.txt", std::ios::binary);
    for (size_t g = 0; g < goals.size(); ++g) {
        stage << "QUAD " << g << "\n";
        for (const auto& [point, names] : goals[g]) {
            stage << Cell(point.first, point.second);
            for (const auto& n : names) stage << " " << n;
            stage << "\n";
        }
    }
    // Both streams are closed as they go out of scope here, so the files are complete before the
    // caller uses the root.
    return root;
}

void BM_CheckGoalAchieved20Items(benchmark::State& state) {
    std::vector<Placement> placements;
    // The remainders spread the items over worlds, cells and sizes 1 to 3: i = 5 gives world 4,
    // cell (7,4) and size 3. The largest coordinate reached is 10, within the two digits that Cell
    // writes.
    for (int i = 0; i < 20; ++i) placements.push_back({2 + i % 3, (i * 3) % 8, (i * 5) % 7, 1 + i % 3});
    engine::RegisterResourceTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAudioTypes();
    engine::Resources::SetRoot(MakeContent(placements));

    engine::GameObject* manager = nullptr;
    game::GoalManager* goals = nullptr;
    {
        // The manager's components and its stageName are all set inside this scope, ahead of the
        // Awaken call that follows it.
        engine::World::ConstructionScope building;
        manager = engine::GameObject::Create("Game Manager");
        manager->AddComponent<game::StageManager>();
        manager->AddComponent<NoSelection>();
        manager->AddComponent<AllWorlds>();
        goals = manager->AddComponent<game::GoalManager>();
        goals->stageName = "Bench";
    }
    engine::World::Get().Awaken(manager);
    std::array<engine::GameObject*, 3> worlds{};
    for (int w = 2; w <= 4; ++w) {
        worlds[static_cast<size_t>(w - 2)] = engine::GameObject::Create("World" + std::to_string(w));
        engine::GameObject::Create("Camera")->transform()->SetParent(
            worlds[static_cast<size_t>(w - 2)]->transform());
        engine::GameObject::Create("Grid")->transform()->SetParent(
            worlds[static_cast<size_t>(w - 2)]->transform());
    }
    for (const Placement& p : placements) {
        engine::GameObject* go = nullptr;
        {
            engine::World::ConstructionScope building;
            go = engine::GameObject::Create("Bench Square", engine::GameObject::TransformKind::RECT);
            go->tag = "ITEM";
            go->rectTransform()->SetPivot({0, 0});
            go->rectTransform()->SetSizeDelta({1, 1});
            // The parent is set before the local position, so that the cell counts from the
            // world's own origin.
            go->transform()->SetParent(worlds[static_cast<size_t>(p.world - 2)]->transform(), false);
            go->transform()->SetLocalPosition({static_cast<float>(p.x), static_cast<float>(p.y), 0});
            go->AddComponent<game::BoxColliderItem>()->itemName = "Bench Square";
        }
        engine::World::Get().Awaken(go);
        auto* item = go->GetComponent<game::Item>();
        // The item begins as one cell and grows by one cell each way per step, so size 3 takes two
        // calls and size 1 takes none.
        for (int s = 1; s < p.size; ++s) item->ResizeItem(1, 1, game::PivotType::RT);
    }
    engine::World::Get().RunStarts();
    // Run once untimed, so that the loop measures a check that succeeds. After SkipWithError the
    // loop below runs no iterations, but the clean-up after it still happens.
    if (!goals->CheckGoalAchieved(true, false))
        state.SkipWithError("the bench stage does not meet its goal");

    for (auto _ : state) benchmark::DoNotOptimize(goals->CheckGoalAchieved(true, true));
    // The library calls this function several times, so the objects and cached resources of one
    // run must be gone before the next builds its own.
    engine::World::Get().Reset();
    engine::Resources::ClearCache();
}
BENCHMARK(BM_CheckGoalAchieved20Items)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
