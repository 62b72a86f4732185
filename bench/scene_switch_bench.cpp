// A scene change as the player makes it: the next-stage tap on Stage101 loads Stage102 through the
// loading cover, in a real window (run it under Xvfb with LP_NUM_THREADS=2, as the other window
// benchmarks), frames paced at the game's resting 30 fps.
//
//   LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1080x1920x24" build/release/bench/scene_switch_bench
//
// Reported over ten switches (back and forth): the work of the longest frame while the cover is up (the frame
// minus its pacing wait), and the median and longest time from the tap to the end of the new scene's first
// frame, and the median to the cover's end. Targets: no frame above 33 ms of work; under 400 ms from the tap
// to the new scene's first frame, the fades included.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/registry/ComponentRegistry.h"
#include "game/ui/SceneLoadingCanvas.h"

namespace {

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The desktop platform, with the time each frame spends waiting for its turn counted apart.
class TimedPlatform : public engine::SdlPlatform {
public:
    double waited = 0.0;
    void WaitForNextFrame() override {
        double t = Seconds();
        SdlPlatform::WaitForNextFrame();
        waited += Seconds() - t;
    }
};

bool CoverUp() {
    auto* cover = game::SceneLoadingCanvas::instance.get();
    return cover && cover->gameObject()->activeSelf();
}

bool InScene(const char* title) {
    return engine::SceneManager::GetActiveScene()->name == title;
}

void BM_StageToStageThroughTheCover(benchmark::State& state) {
    engine::SetLogToStderr(false);
    game::RegisterGameTypes();
    TimedPlatform platform;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("scene_switch_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::path content = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
    double worstWork = 0.0;
    std::vector<double> toScenes, toClears;
    int frames = 0;
    {
        engine::Engine engine({&platform, content, dir / "prefs.sqlite"});
        const char* from = "Stage101";
        const char* to = "Stage102";
        engine::SceneManager::LoadScene(from);
        for (auto _ : state) {
            engine::Application::targetFrameRate = 30;
            for (int i = 0; i < 10; ++i) engine.Frame();  // settled in the first stage
            double tap = Seconds();
            game::SceneLoadingCanvas::LoadScene(to);
            double toScene = 0.0;
            bool arrived = false;
            while (CoverUp() || !arrived) {
                double start = Seconds();
                platform.waited = 0.0;
                bool wasThere = InScene(to);
                engine.Frame();
                double end = Seconds();
                worstWork = std::max(worstWork, end - start - platform.waited);
                ++frames;
                if (wasThere && !arrived) {  // the first frame the new scene ran in whole
                    arrived = true;
                    toScene = end - platform.waited - tap;
                }
            }
            double clear = Seconds() - tap;
            state.SetIterationTime(toScene);
            toScenes.push_back(toScene);
            toClears.push_back(clear);
            std::swap(from, to);
        }
    }
    std::filesystem::remove_all(dir);
    state.counters["worst_frame_work_ms"] = worstWork * 1000.0;
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2] * 1000.0;
    };
    state.counters["tap_to_new_scene_median_ms"] = median(toScenes);
    state.counters["tap_to_new_scene_max_ms"] = *std::max_element(toScenes.begin(), toScenes.end()) * 1000.0;
    state.counters["tap_to_cover_gone_median_ms"] = median(toClears);
    state.counters["frames_per_switch"] = static_cast<double>(frames) / static_cast<double>(toScenes.size());
}
BENCHMARK(BM_StageToStageThroughTheCover)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
