// Frame pacing in the real window: the time from one frame's start to the next at targets 30 and
// 60 (the game's two rates), with the four-world stage animating so every frame draws and swaps.
// Run under a display: xvfb-run -a -s "-screen 0 1080x1920x24" build/release/bench/frame_pacing
// Target: the median interval within 10 % of the period; "error_pct" is that median's distance.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/idle_cpu_scene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/runtime/Engine.h"

namespace {

struct Game {
    Game() : dir(std::filesystem::temp_directory_path() / ("frame_pacing_" + std::to_string(getpid()))) {
        engine::SetLogToStderr(false);
        std::filesystem::create_directories(dir);
        engine = std::make_unique<engine::Engine>(engine::EngineDesc{&platform, dir, dir / "prefs.sqlite"});
        bench::BuildFourWorldStage(true);
    }
    ~Game() {
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    engine::SdlPlatform platform;
    std::unique_ptr<engine::Engine> engine;
};

Game& TheGame() {
    static Game game;
    return game;
}

void BM_FramePacing(benchmark::State& state) {
    Game& game = TheGame();
    auto target = static_cast<int>(state.range(0));
    engine::Application::targetFrameRate = target;
    for (int i = 0; i < 5; ++i) game.engine->Frame();  // settle onto the new schedule
    using Clock = std::chrono::steady_clock;
    std::vector<double> intervals;
    Clock::time_point last = Clock::now();
    for (auto _ : state) {
        game.engine->Frame();
        Clock::time_point now = Clock::now();
        double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        state.SetIterationTime(seconds);
        intervals.push_back(seconds);
    }
    std::sort(intervals.begin(), intervals.end());
    double median = intervals[intervals.size() / 2];
    double period = 1.0 / target;
    state.counters["median_ms"] = median * 1e3;
    state.counters["period_ms"] = period * 1e3;
    state.counters["error_pct"] = 100.0 * std::abs(median - period) / period;
}
BENCHMARK(BM_FramePacing)
    ->Arg(30)
    ->Arg(60)
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
