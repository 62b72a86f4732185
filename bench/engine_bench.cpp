// Scene loading and per-frame dispatch, the two costs every scene pays.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace {

namespace fs = std::filesystem;

// The names passed in Reflect must match the keys that MakeContent writes into the scene file.
class Spinner : public engine::Behaviour {
public:
    float speed = 1.0f;
    engine::Ref<engine::GameObject> partner;
    void Reflect(engine::FieldVisitor& v) override {
        v("speed", speed);
        v("partner", partner);
    }
    void Update() override { angle += speed; }
    float angle = 0.0f;
};

// A content root with one scene of `count` objects: 50 roots of 10, each with a behaviour that
// references a sibling, like a stage's items and their markers.
fs::path MakeContent(int count) {
    // The folder name depends only on `count`, so a later run overwrites the same files.
    fs::path root = fs::temp_directory_path() / ("quadview-bench-" + std::to_string(count));
    fs::create_directories(root / "Scenes");
    std::ofstream(root / "Scenes" / "build.json") << R"({"scenes": ["Big"]})";
    std::ofstream scene(root / "Scenes" / "Big.json");
    scene << R"({"kind": "scene", "objects": [)";
    // Each group is one parent without a component and nine items with a Spinner, so 500 objects
    // are 50 groups and 450 Spinners. A `count` that is not a multiple of 10 is rounded down.
    for (int r = 0; r < count / 10; ++r) {
        scene << (r ? "," : "") << R"({"name": "Group )" << r << R"(", "children": [)";
        for (int c = 0; c < 9; ++c) {
            // The partner is the next item of the group, and the modulo leads item 8 back to item
            // 0. Most partners therefore stand later in the file than the object that refers to
            // them.
            scene << (c ? "," : "") << R"({"name": "Item )" << c << R"(", "transform": {"position": [)" << c
                  << R"(, 1, 0]}, "components": [{"type": "Spinner", "speed": 0.5, "partner": "Group )" << r
                  << "/Item " << (c + 1) % 9 << R"("}]})";
        }
        scene << "]}";
    }
    scene << "]}";
    return root;
}

// Boots an engine without a window for one benchmark, with its preferences inside the bench folder
// and not in the player's file. `platform` must stay declared before `engine`, which holds a
// pointer to it and has to be destroyed first. Spinner is registered here, before a scene that
// names it is loaded.
struct Booted {
    explicit Booted(const fs::path& content) {
        engine::SetLogToStderr(false);
        engine::TypeRegistry::Register<Spinner>("Spinner");
        engine = std::make_unique<engine::Engine>(
            engine::EngineDesc{&platform, content, content / "prefs.sqlite"});
    }
    ~Booted() { engine::SetLogToStderr(true); }
    engine::HeadlessPlatform platform;
    std::unique_ptr<engine::Engine> engine;
};

void BM_LoadScene500Objects(benchmark::State& state) {
    Booted booted(MakeContent(500));
    for (auto _ : state) {
        engine::SceneManager::LoadScene("Big");
        state.PauseTiming();
        booted.engine->Frame();  // frees the replaced scene, as the next frame would
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_LoadScene500Objects)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Frame1000Behaviours(benchmark::State& state) {
    Booted booted(MakeContent(10));
    for (int i = 0; i < 1000; ++i)
        engine::GameObject::Create("Spinner " + std::to_string(i))->AddComponent<Spinner>();
    // Runs one frame untimed, so that work done only in the first frame after creation stays out
    // of the figure. With 1000 Spinners, 50 microseconds a frame would be 50 nanoseconds for each,
    // the frame's fixed cost included.
    booted.engine->Frame();
    for (auto _ : state) booted.engine->Frame();
}
BENCHMARK(BM_Frame1000Behaviours)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
