// What the game costs while the player thinks and while the view moves: the shipped quadview
// executable, started as a player starts it, against bare SDL2 + GL loops, each its own process
// under the same display with LP_NUM_THREADS=2, in interleaved rounds (a different program first
// in each). CPU of all threads comes from /proc over `--seconds` after a settling second that
// follows the first frame; launch is the time from starting the process to its first frame.
//
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/release/bench/idle_cpu [--rounds 5] [--seconds 10]
//       [--only "menu rest,clear 30"]   (some programs, and the checks between them)
//
// The game runs twice over: `quadview --scene Stage101 --window 540x960 --prefs FILE` and plain
// `quadview` (with a private home, so a player's own progress is never touched; the user's cache,
// with the driver's compiled shaders, stays shared as for every other program here). Each waits
// (nothing happens: Stage101 types its first script line, then waits for a tap on it, its cursor
// blinking), and animates (a player's drag in world 1 orbits the overview the whole time, which
// raises the game to 60 frames a second; in Stage101 once its opening script is read). Targets,
// medians of the per-round ratios:
//   waiting   <= 0.15 x the clear-and-swap loop at 30 fps (Stage101; the menu below)
//   animating <= 1.2 x the batched-quads loop (Stage101's quads in one draw) at 60 fps
//   launch to first frame and resident memory <= 1.3 x the batched-quads loop's
// And the wipeable midnight scene (`quadview --scene StageM06 ...`: its panels out, the mist's
// particles drifting, 45 frames a second): <= 1.2 x the batched-quads loop drawing as many quads.
//
// The main menu at rest ("menu rest"): plain `quadview` of a returning player (the private home
// was signed in once before, by `quadview --headless --account ...`, so no sign-in dialog covers
// the menu), over 20 s once its opening is over, its timed glitches included: <= 0.25 x the
// clear-and-swap loop. The opening (panels and logo coming in, the sign-in notices) is over when
// the game says so: every animation raises the frame rate and lowers it when it ends, and the
// frame-rate manager logs "Optimization Manager - At rest" when the last running one has ended
// ("... - Animating" when one starts). The window starts after a second at rest with no new
// animation; one started inside the window (none should) is counted in the report.
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/game_process.h"
#include "bench/idle_cpu_bare.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/presentation/OptimizationManager.h"
#include "game/registry/ComponentRegistry.h"

namespace {

namespace fs = std::filesystem;

// World 1 (the overview, top left of the four-world square) in a 540 x 960 window: a horizontal
// drag there orbits its camera.
constexpr int kDragY = 330, kDragLeft = 70, kDragRight = 230;
// Stage101 opens with its script over the stage, and the script's overlay takes every touch: a
// player reads it first, a tap on the script panel a line (or the rest of one), then closes the
// guide that follows it ("Got it").
constexpr std::pair<int, int> kScriptPanel{270, 150}, kGuideButton{270, 615};
constexpr int kScriptTaps = 12;
constexpr double kGuideShows = 2.0;  // seconds after the last line for the guide to open

struct Program {
    std::string name;
    bool game;      // quadview, or a bare loop of this benchmark
    bool stageArg;  // quadview --scene Stage101 --window 540x960 --prefs FILE; else no arguments
    bool drag;
    std::string bare;  // bare loop: "clear", "quads", "floor"
    int fps = 30;
    std::string scene = "Stage101";  // with stageArg; a bare loop draws this scene's quads
    // Plain quadview only: a player who signed in on an earlier run; measured from the game's
    // report that it is at rest, over `restSeconds`, instead of a second after the first frame.
    bool returning = false;
    double restSeconds = 0;
};

const std::string kMidnightScene = "StageM06";

const std::vector<Program> kPrograms{
    {"stage wait", true, true, false, "", 0},
    {"stage animate", true, true, true, "", 0},
    {"plain wait", true, false, false, "", 0},
    {"plain animate", true, false, true, "", 0},
    {"clear 30", false, false, false, "clear", 30},
    {"quads 30", false, false, false, "quads", 30},
    {"quads 60", false, false, false, "quads", 60},
    {"floor 30", false, false, false, "floor", 30},
    {"midnight mist", true, true, false, "", 0, kMidnightScene},
    {"mist quads 45", false, false, false, "quads", 45, kMidnightScene},
    {"menu rest", true, false, false, "", 0, "Stage101", true, 20},
};

struct Sample {
    double cpuPercent = 0, launchMs = 0, rssMb = 0;
    int animations = 0;  // started while measuring at rest
};

// Waits until the game has been at rest (see the header) for `quiet` seconds.
void WaitForRest(bench::Process& process, double quiet, double timeout = 30.0) {
    const double start = bench::SteadySeconds();
    size_t restAt = std::string::npos;
    double restSince = 0;
    for (;;) {
        const std::string out = process.output();
        const size_t animating = out.rfind(game::OptimizationManager::ANIMATING_LOG);
        const size_t rest = out.rfind(game::OptimizationManager::AT_REST_LOG);
        const double now = bench::SteadySeconds();
        if (rest == std::string::npos || (animating != std::string::npos && animating > rest)) {
            restAt = std::string::npos;
        } else if (rest != restAt) {
            restAt = rest;
            restSince = now;
        } else if (now - restSince >= quiet) {
            return;
        }
        if (now - start > timeout)
            throw std::runtime_error("the game did not come to rest; it printed:\n" + out);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

size_t Occurrences(const std::string& text, const std::string& part, size_t from) {
    size_t n = 0;
    for (size_t at = text.find(part, from); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A private home where a player has signed in to the local game services once.
void SignInOnce(const std::vector<std::string>& home) {
    bench::Process first({QV_QUADVIEW_EXE, "--headless", "--account", "Player"}, home);
    first.WaitForLine("OnSavedGameWritten");
    // Without a window nothing asks the headless game to close: it ends by the signal itself.
    if (int status = first.Stop(); status != 0 && status != 128 + SIGTERM)
        throw std::runtime_error("signing in once ended with status " + std::to_string(status) + ":\n" +
                                 first.output());
}

// A scene's quads a frame after `frames` frames, for the batched loop to draw as many.
int CountSceneQuads(const std::string& scene, int frames) {
    engine::SetLogToStderr(false);
    game::RegisterGameTypes();
    engine::SdlPlatformDesc desc;
    desc.window.hidden = true;
    desc.audio = false;
    engine::SdlPlatform platform(desc);
    fs::path dir = fs::temp_directory_path() / ("idle_cpu_count_" + std::to_string(getpid()));
    fs::create_directories(dir);
    size_t quads = 0;
    {
        engine::Engine engine({&platform, QV_CONTENT_DIR, dir / "prefs.sqlite"});
        engine::SceneManager::LoadScene(scene);
        for (int i = 0; i < frames; ++i) engine.Frame();
        int w = 0, h = 0;
        platform.Capture(w, h);
        quads = platform.renderer().drawList().vertices.size() / 6;
    }
    fs::remove_all(dir);
    return static_cast<int>(quads);
}

// The cache every program of this user shares (the driver's compiled shaders live there), so the
// private home keeps only the player's own data apart: the bare loops and the stage runs use it too.
std::string MachineCacheHome() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return cache;
    const char* home = std::getenv("HOME");
    return (fs::path(home ? home : "/tmp") / ".cache").string();
}

Sample Measure(const Program& p, const std::string& self, const std::map<std::string, int>& quadsOf,
               double seconds, const fs::path& dir) {
    const int quads = quadsOf.at(p.scene);
    std::vector<std::string> argv, env;
    std::string ready = "first_frame";
    if (p.game) {
        // A first-time player each run: fresh progress.
        fs::remove_all(dir);
        fs::create_directories(dir);
        argv = {QV_QUADVIEW_EXE};
        if (p.stageArg) {
            argv.insert(argv.end(), {"--scene", p.scene, "--window", "540x960", "--prefs",
                                     (dir / "prefs.sqlite").string()});
        } else {
            env = {"HOME=" + dir.string(), "XDG_DATA_HOME=" + (dir / "share").string(),
                   "XDG_CACHE_HOME=" + MachineCacheHome()};
            if (p.returning)
                SignInOnce(env);
        }
        ready = "Window: first frame on screen";
    } else {
        argv = {self, "--child", p.bare, "--quads", std::to_string(quads), "--fps", std::to_string(p.fps)};
    }
    bench::Process process(argv, env);
    Sample s;
    s.launchMs = process.WaitForLine(ready) * 1e3;
    std::optional<bench::PointerDrag> drag;
    if (p.drag && p.stageArg) {
        bench::PointerTaps("Quadview", std::vector<std::pair<int, int>>(kScriptTaps, kScriptPanel), 0.3);
        bench::PointerTaps("Quadview", {kGuideButton}, kGuideShows);
    }
    if (p.drag)
        drag.emplace("Quadview", kDragLeft, kDragY, kDragRight, kDragY);
    if (p.restSeconds > 0) {
        WaitForRest(process, 1.0);
        seconds = p.restSeconds;
    } else {
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    const size_t logged = process.output().size();
    double cpu0 = process.CpuSeconds(), t0 = bench::SteadySeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    double cpu = process.CpuSeconds() - cpu0, wall = bench::SteadySeconds() - t0;
    if (p.restSeconds > 0)
        s.animations =
            static_cast<int>(Occurrences(process.output(), game::OptimizationManager::ANIMATING_LOG, logged));
    s.rssMb = process.ResidentMb();
    drag.reset();
    s.cpuPercent = 100.0 * cpu / wall;
    if (int status = process.Stop(); status != 0)
        throw std::runtime_error(p.name + " ended with status " + std::to_string(status) + ":\n" +
                                 process.output());
    return s;
}

struct Check {
    std::string what;
    std::string program, reference;
    double Sample::*field;
    double limit;
};

// The programs named in a comma-separated list, in the list's order; all of them for an empty list.
std::vector<Program> SelectPrograms(const std::string& only) {
    if (only.empty())
        return kPrograms;
    std::vector<Program> chosen;
    for (size_t start = 0; start <= only.size();) {
        size_t end = std::min(only.find(',', start), only.size());
        const std::string name = only.substr(start, end - start);
        auto it = std::find_if(kPrograms.begin(), kPrograms.end(),
                               [&](const Program& p) { return p.name == name; });
        if (it == kPrograms.end())
            throw std::runtime_error("--only: no program is called \"" + name + "\"");
        chosen.push_back(*it);
        start = end + 1;
    }
    return chosen;
}

int RunParent(const std::string& self, const std::vector<Program>& programs, int rounds, double seconds) {
    setenv("LP_NUM_THREADS", "2", 1);
    const int quads = CountSceneQuads("Stage101", 0);
    // Past the first phrases' appearance, with the mist filled in.
    const std::map<std::string, int> quadsOf{{"Stage101", quads},
                                             {kMidnightScene, CountSceneQuads(kMidnightScene, 400)}};
    std::printf("Stage101 draws %d quads a frame, %s %d; %d rounds of %.0f s per program, LP_NUM_THREADS=2\n",
                quads, kMidnightScene.c_str(), quadsOf.at(kMidnightScene), rounds, seconds);
    fs::path dir = fs::temp_directory_path() / ("idle_cpu_" + std::to_string(getpid()));
    std::vector<Check> checks;
    checks.push_back(
        {"stage waiting / clear-and-swap CPU", "stage wait", "clear 30", &Sample::cpuPercent, 0.15});
    // The plain program's first seconds are the menu's opening: the menu is measured at rest.
    checks.push_back(
        {"menu at rest / clear-and-swap CPU", "menu rest", "clear 30", &Sample::cpuPercent, 0.25});
    for (const char* g : {"stage", "plain"}) {
        std::string game = g;
        checks.push_back({game + " animating / batched quads CPU", game + " animate", "quads 60",
                          &Sample::cpuPercent, 1.2});
        checks.push_back(
            {game + " launch / batched quads'", game + " wait", "quads 30", &Sample::launchMs, 1.3});
        checks.push_back(
            {game + " memory / batched quads'", game + " wait", "quads 30", &Sample::rssMb, 1.3});
    }
    checks.push_back(
        {"midnight mist / batched quads CPU", "midnight mist", "mist quads 45", &Sample::cpuPercent, 1.2});
    auto chosen = [&](const std::string& name) {
        return std::any_of(programs.begin(), programs.end(),
                           [&](const Program& p) { return p.name == name; });
    };
    std::erase_if(checks, [&](const Check& c) { return !chosen(c.program) || !chosen(c.reference); });
    std::map<std::string, std::vector<Sample>> samples;
    std::vector<std::vector<double>> ratios(checks.size());
    for (int r = 0; r < rounds; ++r) {
        std::map<std::string, Sample> round;
        for (size_t k = 0; k < programs.size(); ++k) {
            const Program& p = programs[(k + static_cast<size_t>(r)) % programs.size()];
            round[p.name] = Measure(p, self, quadsOf, seconds, dir);
            samples[p.name].push_back(round[p.name]);
        }
        std::printf("round %d:\n", r + 1);
        for (const Program& p : programs) {
            const Sample& s = round[p.name];
            std::printf("  %-14s %6.2f %%  %5.0f ms  %5.1f MB", p.name.c_str(), s.cpuPercent, s.launchMs,
                        s.rssMb);
            if (s.animations > 0)
                std::printf("  (%d animations started while at rest)", s.animations);
            std::printf("\n");
        }
        for (size_t c = 0; c < checks.size(); ++c)
            ratios[c].push_back(round[checks[c].program].*checks[c].field /
                                (round[checks[c].reference].*checks[c].field));
        std::fflush(stdout);
    }
    fs::remove_all(dir);
    std::printf("\nmedians (CPU %% of one core, launch to first frame, resident memory):\n");
    for (const Program& p : programs) {
        std::vector<double> cpu, launch, rss;
        for (const Sample& s : samples[p.name]) {
            cpu.push_back(s.cpuPercent);
            launch.push_back(s.launchMs);
            rss.push_back(s.rssMb);
        }
        std::printf("  %-14s %6.2f %%  %5.0f ms  %5.1f MB\n", p.name.c_str(), bench::Median(cpu),
                    bench::Median(launch), bench::Median(rss));
    }
    bool ok = true;
    std::printf("\nratios (medians of per-round ratios):\n");
    for (size_t c = 0; c < checks.size(); ++c) {
        double ratio = bench::Median(ratios[c]);
        bool pass = ratio <= checks[c].limit;
        ok = ok && pass;
        std::printf("  %-38s %5.2f  (target <= %.2f) %s\n", checks[c].what.c_str(), ratio, checks[c].limit,
                    pass ? "ok" : "MISSED");
    }
    return ok ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string child, only;
    int rounds = 5, quads = 0, fps = 30;
    double seconds = 10.0;
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--child")
            child = args[i + 1];
        if (args[i] == "--only")
            only = args[i + 1];
        if (args[i] == "--rounds")
            rounds = std::stoi(args[i + 1]);
        if (args[i] == "--seconds")
            seconds = std::stod(args[i + 1]);
        if (args[i] == "--quads")
            quads = std::stoi(args[i + 1]);
        if (args[i] == "--fps")
            fps = std::stoi(args[i + 1]);
    }
    try {
        if (child.empty())
            return RunParent(fs::canonical("/proc/self/exe").string(), SelectPrograms(only), rounds, seconds);
        const std::map<std::string, bench::BareLoop> loops{{"clear", bench::BareLoop::CLEAR},
                                                           {"quads", bench::BareLoop::QUADS},
                                                           {"floor", bench::BareLoop::FLOOR}};
        if (auto it = loops.find(child); it != loops.end())
            return bench::RunBareLoop(it->second, quads, fps);
        std::fprintf(stderr, "idle_cpu: unknown program \"%s\"\n", child.c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "idle_cpu: %s\n", e.what());
        return 1;
    }
}
