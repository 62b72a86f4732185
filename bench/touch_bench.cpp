// One frame of a puzzle stage with a drag in progress: the touch controller panning a goal world,
// and a shelf slot carrying a new item over one. Headless, the whole frame loop.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/registry/ComponentRegistry.h"

namespace {

using K = engine::InputEvent::Kind;

std::filesystem::path ContentRoot() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
}

// Presses at `from`, moves far enough to start the drag, then each iteration moves between two
// points and runs one frame.
void FrameWithDrag(benchmark::State& state, engine::Vector2 from, engine::Vector2 a, engine::Vector2 b) {
    game::RegisterGameTypes();
    engine::HeadlessPlatform platform;
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() / "qv_touch_bench.sqlite";
    engine::Engine engine({&platform, ContentRoot(), prefs});
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
    engine::SceneManager::LoadScene("Puzzle Sandbox");
    engine.Run(3);
    engine::Input::Feed({K::MOUSE_DOWN, 0, from});
    engine.Frame();
    engine::Input::Feed({K::MOUSE_MOVE, 0, a});
    engine.Frame();
    bool toB = true;
    for (auto _ : state) {
        engine::Input::Feed({K::MOUSE_MOVE, 0, toB ? b : a});
        toB = !toB;
        engine.Frame();
    }
    engine::Input::Feed({K::MOUSE_UP, 0, a});
    engine.Frame();
    std::filesystem::remove(prefs);
}

void BM_FramePanningAGoalWorld(benchmark::State& state) {
    FrameWithDrag(state, {700, 1100}, {720, 1120}, {760, 1160});
}

void BM_FrameDraggingFromTheShelf(benchmark::State& state) {
    // Slot 0's centre, then over world 2's playing area.
    FrameWithDrag(state, {115, 220}, {760, 1160}, {880, 1260});
}

}  // namespace

BENCHMARK(BM_FramePanningAGoalWorld)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameDraggingFromTheShelf)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
