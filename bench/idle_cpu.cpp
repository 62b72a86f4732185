// What a window costs while the player thinks: the game waiting at 30 fps on puzzle stage 101 (the
// four-world split under its UI canvases), the same stage with world 1's camera orbiting every frame,
// and a bare SDL2 + GL loop in three forms, each in its own process under the same display with
// LP_NUM_THREADS=2, in interleaved rounds.
//
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/release/bench/idle_cpu [--rounds 5] [--seconds 6]
//
// Targets (medians of the per-round ratios): waiting <= 0.25 x clear-and-swap CPU; animating <=
// 1.25 x batched-quads CPU; launch to first frame <= 1.5 x batched quads'; resident memory <= 1.5 x.
// The wipeable midnight scene StageM06 with its mist's particles and panels, held at 30 fps, <= 1.2 x
// the batched-quads loop drawing as many quads as it does.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/idle_cpu_bare.h"
#include "bench/idle_cpu_report.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/ComponentRegistry.h"

extern char** environ;

namespace {

const std::vector<std::string> kModes{"wait", "animate", "clear", "quads", "floor", "mist", "mist-quads"};
const std::string kMidnightScene = "StageM06";
constexpr double kMistWarmUp = 4.0;  // seconds of game time: the mist has filled and panels are out

// Turns world 1's overview camera around its focus, as a player turning the view does.
class Orbit : public engine::Behaviour {
public:
    engine::Vector3 focus;

protected:
    void Update() override {
        transform()->RotateAround(focus, engine::Vector3::up(), 30.0f * engine::Time::deltaTime);
    }
};

std::filesystem::path ContentRoot() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
}

void OrbitWorld1Camera() {
    engine::GameObject* stage = engine::GameObject::Find("Puzzle Stage");
    engine::Transform* camera = stage ? stage->transform()->Find("World1/Camera") : nullptr;
    engine::Transform* focus = stage ? stage->transform()->Find("World1/Focus") : nullptr;
    if (!camera || !focus)
        throw std::runtime_error("Stage101 has no \"Puzzle Stage/World1/Camera\" and \"Focus\" to orbit");
    camera->gameObject()->AddComponent<Orbit>()->focus = focus->position();
}

int RunGame(const std::string& scene, bool animate, double seconds, bool countOnly) {
    engine::SetLogToStderr(false);
    game::RegisterGameTypes();
    engine::SdlPlatform platform;
    // Fresh progress for every run: the stage as a first-time player meets it.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("idle_cpu_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        engine::Engine engine({&platform, ContentRoot(), dir / "prefs.sqlite"});
        engine::SceneManager::LoadScene(scene);
        if (animate)
            OrbitWorld1Camera();
        engine::Application::targetFrameRate = 30;
        while (platform.framesPresented() == 0) engine.Frame();
        if (scene == kMidnightScene) {
            while (engine::Time::time < kMistWarmUp) engine.Frame();
            engine::Application::targetFrameRate = 30;  // the scene asked for its own rate at its start
        }
        bench::ReportFirstFrame(platform.lastPresentTime());
        if (countOnly) {
            const auto& list = platform.renderer().drawList();
            std::printf("quads %zu draws %zu passes %zu\n", list.vertices.size() / 6, list.batches.size(),
                        list.passes.size());
        } else {
            bench::MeasureLoop(seconds, [&] { engine.Frame(); });
            // Shows the waiting form skips its swaps and the animating one does not.
            std::printf("presented %d\n", platform.framesPresented());
        }
    }
    std::filesystem::remove_all(dir);
    return 0;
}

struct Sample {
    double launch = 0;  // spawn to first frame, seconds
    double cpuPercent = 0;
    double rssMb = 0;
    int quads = 0;
    int draws = 0;
    int passes = 0;
    int presented = -1;  // frames the game presented in the whole run; the bare loops don't say
};

Sample Spawn(const std::string& self, const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("idle_cpu: no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> all{self};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    double started = bench::SteadySeconds();
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("idle_cpu: cannot start " + self);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buf[512];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("idle_cpu: child " + args[1] + " failed");
    Sample s;
    std::istringstream in(text);
    for (std::string key; in >> key;) {
        if (key == "first_frame") {
            double t = 0;
            in >> t;
            s.launch = t - started;
        } else if (key == "cpu") {
            double cpu = 0, wall = 0;
            long rss = 0;
            std::string w, r;
            in >> cpu >> w >> wall >> r >> rss;
            s.cpuPercent = 100.0 * cpu / wall;
            s.rssMb = static_cast<double>(rss) / 1024.0;
        } else if (key == "quads") {
            in >> s.quads;
        } else if (key == "draws") {
            in >> s.draws;
        } else if (key == "passes") {
            in >> s.passes;
        } else if (key == "presented") {
            in >> s.presented;
        }
    }
    return s;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

int RunParent(const std::string& self, int rounds, double seconds) {
    setenv("LP_NUM_THREADS", "2", 1);
    Sample scene = Spawn(self, {"--child", "count"});
    int quads = scene.quads;
    Sample mist = Spawn(self, {"--child", "count-mist"});
    std::printf("midnight scene %s: %d quads in %d draws a frame\n", kMidnightScene.c_str(), mist.quads, mist.draws);
    std::printf(
        "game scene Stage101: %d quads in %d draws over %d passes a frame; %d rounds of %.0f s per "
        "program, LP_NUM_THREADS=2\n",
        quads, scene.draws, scene.passes, rounds, seconds);
    std::string secs = std::to_string(seconds);
    std::map<std::string, std::vector<Sample>> samples;
    std::vector<double> waitRatio, animateRatio, launchRatio, rssRatio, mistRatio;
    for (int r = 0; r < rounds; ++r) {
        std::map<std::string, Sample> round;
        for (size_t k = 0; k < kModes.size(); ++k) {  // a different program first in each round
            const std::string& mode = kModes[(k + static_cast<size_t>(r)) % kModes.size()];
            const int n = mode == "mist-quads" ? mist.quads : quads;
            round[mode] = Spawn(self, {"--child", mode, "--seconds", secs, "--quads", std::to_string(n)});
            samples[mode].push_back(round[mode]);
        }
        waitRatio.push_back(round["wait"].cpuPercent / round["clear"].cpuPercent);
        animateRatio.push_back(round["animate"].cpuPercent / round["quads"].cpuPercent);
        launchRatio.push_back(round["wait"].launch / round["quads"].launch);
        rssRatio.push_back(round["wait"].rssMb / round["quads"].rssMb);
        mistRatio.push_back(round["mist"].cpuPercent / round["mist-quads"].cpuPercent);
        std::printf("round %d:", r + 1);
        for (const std::string& m : kModes) {
            std::printf("  %s %.2f%% %.0fms %.0fMB", m.c_str(), round[m].cpuPercent, round[m].launch * 1e3,
                        round[m].rssMb);
            if (round[m].presented >= 0)
                std::printf(" (%d frames drawn)", round[m].presented);
        }
        std::printf("\n");
    }
    std::printf("\nmedians (CPU %% of one core, launch to first frame, resident memory):\n");
    for (const std::string& m : kModes) {
        std::vector<double> cpu, launch, rss;
        for (const Sample& s : samples[m]) {
            cpu.push_back(s.cpuPercent);
            launch.push_back(s.launch * 1e3);
            rss.push_back(s.rssMb);
        }
        std::printf("  %-8s %6.2f %%  %6.0f ms  %6.1f MB\n", m.c_str(), Median(cpu), Median(launch),
                    Median(rss));
    }
    struct Check {
        const char* what;
        double ratio;
        double limit;
    };
    bool ok = true;
    std::printf("\nratios (medians of per-round ratios):\n");
    for (const Check& c : {Check{"waiting / clear-and-swap CPU", Median(waitRatio), 0.25},
                           Check{"animating / batched-quads CPU", Median(animateRatio), 1.25},
                           Check{"launch to first frame / batched quads'", Median(launchRatio), 1.5},
                           Check{"resident memory / batched quads'", Median(rssRatio), 1.5},
                           Check{"midnight mist / batched-quads CPU", Median(mistRatio), 1.2}}) {
        bool pass = c.ratio <= c.limit;
        ok = ok && pass;
        std::printf("  %-40s %5.2f  (target <= %.2f) %s\n", c.what, c.ratio, c.limit, pass ? "ok" : "MISSED");
    }
    return ok ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string child;
    int rounds = 5;
    int quads = 0;
    double seconds = 6.0;
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--child")
            child = args[i + 1];
        if (args[i] == "--rounds")
            rounds = std::stoi(args[i + 1]);
        if (args[i] == "--seconds")
            seconds = std::stod(args[i + 1]);
        if (args[i] == "--quads")
            quads = std::stoi(args[i + 1]);
    }
    try {
        if (child.empty())
            return RunParent(std::filesystem::canonical("/proc/self/exe").string(), rounds, seconds);
        if (child == "count" || child == "count-mist")
            return RunGame(child == "count" ? "Stage101" : kMidnightScene, false, 0, true);
        if (child == "wait" || child == "animate")
            return RunGame("Stage101", child == "animate", seconds, false);
        if (child == "mist")
            return RunGame(kMidnightScene, false, seconds, false);
        if (child == "clear")
            return bench::RunBareLoop(bench::BareLoop::CLEAR, quads, seconds);
        if (child == "quads" || child == "mist-quads")
            return bench::RunBareLoop(bench::BareLoop::QUADS, quads, seconds);
        if (child == "floor")
            return bench::RunBareLoop(bench::BareLoop::FLOOR, quads, seconds);
        std::fprintf(stderr, "idle_cpu: unknown program \"%s\"\n", child.c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "idle_cpu: %s\n", e.what());
        return 1;
    }
}
