// What the game costs while the player thinks and while the view moves: the shipped quadview
// executable, started as a player starts it, beside bare SDL2 + GL loops that do the same visible
// work, each its own process under the same display with LP_NUM_THREADS=2, in interleaved rounds (a
// different program first in each). CPU of all threads comes from /proc over the measuring window;
// launch is the time from starting the process to its first frame; memory is resident at the end.
//
//   xvfb-run -n N -s "-screen 0 1080x1920x24" build/release/bench/idle_cpu [--rounds 5] [--seconds 10]
//       [--only "menu rest,menu ref,clear 30"]   (some programs, and the checks between them)
//       [--traces DIR]   (keeps each game run's frame trace and output there, PROGRAM.txt and .log,
//                         and the box drawing the orbit's reference draws, SCENE box.bin: see it with
//                         idle_cpu --child 2 --fps 60 --drawing FILE)
//       [--game PATH]    (another build of quadview, e.g. an older one to compare with: a build that
//                         writes no frame trace is measured without one, so no replays of it and no
//                         check that the orbit redrew its box)
//
// The game, each run with fresh progress and QV_FRAME_TRACE (every frame it presents, and what it
// redrew), driven by its own signals, never by counts of taps or frames:
//   stage wait     `quadview --scene Stage101 --window 540x960 --prefs FILE`, read as a player
//                  reads it: a tap on the script panel until the stage logs that its guide has
//                  opened, a tap on the guide's next and done buttons until it logs that the guide
//                  gave the stage back; then the stage waits for its first piece, measured once the
//                  game is at rest (see below). Also its launch and memory, with the driver's shader
//                  cache warm (the user's, as every program here shares it).
//   stage cold     the same started with an empty shader cache (MESA_SHADER_CACHE_DIR): its launch.
//   stage orbit    the same, then a drag in world 1 that orbits the overview at 60 frames a
//                  second. The trace must show world 1's box redrawn at that rate, or the run fails.
//   first start    plain `quadview` with a private home (the user's cache kept): the sign-in dialog
//                  over the menu, measured once the menu's opening is over (see below).
//   menu rest      the same for a returning player (the home signed in once before by
//                  `quadview --headless --account ...`, so no dialog), over 20 s, timed glitches in.
//   midnight mist  `quadview --scene StageM06 ...`: its panels out, the mist's particles drifting.
// The opening is over when the game says so: every animation raises the frame rate and lowers it
// when it ends, and the frame-rate manager logs "Optimization Manager - At rest" when the last one
// has ended ("... - Animating" when one starts); the window starts after a second at rest.
//
// The bare loops, each 540 x 960:
//   clear 30, quads 30, quads 60, mist quads 45   clear and swap; as many quads as the scene's
//                  frame draws (Stage101's as for the orbit ref, or StageM06's) in one batched
//                  draw, at that rate.
//   orbit ref      what world 1's camera draws in its box, as the game's own frame has it (read
//                  in this process from Stage101 played as the orbit finds it: script and guide
//                  read, a drag in world 1 under way): its vertices, its batches blended or opaque,
//                  fogged or not, through the game's shaders, with the anti-aliasing the stage sets
//                  (a multisample target of the box's size, resolved into the window), at 60 frames
//                  a second.
//   first start ref, menu ref   one full-screen textured pass and a swap at each frame the game
//                  presented in its window (the latest run's trace, repeated), polling at 30.
//   mist ref       the same with the rectangles the game redrew instead of the whole screen, at 45.
//
// Targets, medians of the per-round ratios (the spread is the lowest and highest round):
//   first start <= 1.25 x clear 30; menu rest <= 0.6 x clear 30; orbit <= 1.2 x orbit ref and
//   <= 1.5 x quads 60; launch with a warm cache and memory, of both stage wait and first start,
//   <= 1.5 x and <= 1.35 x quads 30's; stage wait <= 0.26 x clear 30 and midnight mist <= 0.24 x
//   mist quads 45 (no worse than before). The rest is reported beside its reference.
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/box_drawing.h"
#include "bench/frame_trace.h"
#include "bench/game_process.h"
#include "bench/idle_cpu_bare.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/gl/GlRenderer.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/GlyphAtlas.h"
#include "game/autoplay/AutoplayFinger.h"
#include "game/autoplay/AutoplayStageFlow.h"
#include "game/autoplay/StagePuzzleOfScene.h"
#include "game/menu/GuidePanel.h"
#include "game/presentation/OptimizationManager.h"
#include "game/registry/ComponentRegistry.h"
#include "game/stage/ScriptedStageManager.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540, kHeight = 960;
// World 1 (the overview, top left of the four-world square) in a 540 x 960 window: a horizontal
// drag there orbits its camera.
constexpr int kDragY = 330, kDragLeft = 70, kDragRight = 230;
// Stage101 opens with its script over the stage, and the script's overlay takes every touch: a
// player reads it first, a tap on the script panel a line (or the rest of one), then pages through
// the guide that follows it (its next and done buttons lie in one place).
constexpr std::pair<int, int> kScriptPanel{270, 150}, kGuideButton{420, 640};
// The orbit redraws world 1 at its 60 frames a second; a few frames late are pacing, not a stop.
constexpr double kOrbitFps = 50;

const std::string kStage = "Stage101";
const std::string kMidnightScene = "StageM06";

struct Program {
    std::string name = {};
    bool game = false;
    // quadview --scene SCENE --window 540x960 --prefs FILE; empty: plain quadview, private home
    std::string scene = {};
    bool returning = false;    // plain: a player who signed in on an earlier run
    bool atRest = false;       // measured from the game's report that it is at rest
    bool readsScript = false;  // Stage101's script and guide read first
    bool orbit = false;
    bool coldShaders = false;
    double seconds = 0;  // the measuring window; 0: --seconds
    // A bare loop:
    bench::BareLoop bare = bench::BareLoop::CLEAR;
    int fps = 30;
    std::string replays = {};  // the game program whose trace it replays
    bool wholeScreens = false;
};

const std::vector<Program> kPrograms{
    {.name = "stage wait", .game = true, .scene = kStage, .atRest = true, .readsScript = true},
    {.name = "stage cold", .game = true, .scene = kStage, .coldShaders = true, .seconds = 2},
    {.name = "stage orbit", .game = true, .scene = kStage, .readsScript = true, .orbit = true},
    {.name = "first start", .game = true, .atRest = true},
    {.name = "menu rest", .game = true, .returning = true, .atRest = true, .seconds = 20},
    {.name = "midnight mist", .game = true, .scene = kMidnightScene},
    {.name = "clear 30", .bare = bench::BareLoop::CLEAR},
    {.name = "quads 30", .scene = kStage, .bare = bench::BareLoop::QUADS},
    {.name = "quads 60", .scene = kStage, .bare = bench::BareLoop::QUADS, .fps = 60},
    {.name = "mist quads 45", .scene = kMidnightScene, .bare = bench::BareLoop::QUADS, .fps = 45},
    {.name = "orbit ref", .scene = kStage, .bare = bench::BareLoop::BOX, .fps = 60},
    {.name = "first start ref",
     .bare = bench::BareLoop::REPLAY,
     .replays = "first start",
     .wholeScreens = true},
    {.name = "menu ref",
     .seconds = 20,
     .bare = bench::BareLoop::REPLAY,
     .replays = "menu rest",
     .wholeScreens = true},
    {.name = "mist ref", .bare = bench::BareLoop::REPLAY, .fps = 45, .replays = "midnight mist"},
};

// What a scene draws a frame after `frames` frames: all its quads, and what its perspective camera
// draws in its box.
struct SceneDrawing {
    int quads = 0;
    bench::BoxDrawing box;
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
void SignInOnce(const std::string& game, const std::vector<std::string>& home) {
    bench::Process first({game, "--headless", "--account", "Player"}, home);
    first.WaitForLine("OnSavedGameWritten");
    // Without a window nothing asks the headless game to close: it ends by the signal itself.
    if (int status = first.Stop(); status != 0 && status != 128 + SIGTERM)
        throw std::runtime_error("signing in once ended with status " + std::to_string(status) + ":\n" +
                                 first.output());
}

// Taps `point` until the game prints `line`.
void TapUntil(bench::Process& process, std::pair<int, int> point, const std::string& line, const char* what) {
    const double start = bench::SteadySeconds();
    while (process.output().find(line) == std::string::npos) {
        if (bench::SteadySeconds() - start > 120)
            throw std::runtime_error(std::string(what) + " never came; the game printed:\n" +
                                     process.output());
        bench::PointerTaps("Quadview", {point}, 0.3);
    }
}

// Reads the stage's script until its guide opens, then pages through the guide until it gives the
// stage back, and waits for what that starts to end.
void ReadStageScript(bench::Process& process) {
    TapUntil(process, kScriptPanel, game::ScriptedStageManager::PANEL_SHOWN_LOG, "the guide");
    TapUntil(process, kGuideButton, game::GuidePanel::BACK_TO_GAME_LOG, "the stage after the guide");
    WaitForRest(process, 0.5);
}

// Pass `i` of the game's frame as a bare loop can draw it again.
bench::BoxDrawing BoxOf(const engine::DrawList& list, size_t i, int samples) {
    const engine::DrawPass& pass = list.passes[i];
    bench::BoxDrawing d;
    const engine::PixelRect area = engine::PixelRect::Around(pass.viewport);
    d.box = {area.x, area.y, area.width, area.height};
    d.samples = samples;
    d.depth = list.PassUsesDepth(i);
    d.viewProjection = pass.viewProjection.m;
    d.view = pass.view.m;
    d.background = {pass.background.r, pass.background.g, pass.background.b, pass.background.a};
    const engine::Fog& fog = list.fog;
    d.fogMode = fog.enabled ? static_cast<int>(fog.mode) + 1 : 0;
    d.fogColor = {fog.color.r, fog.color.g, fog.color.b, 1};
    d.fogParams = {fog.startDistance, fog.endDistance, fog.density};
    for (size_t b = pass.firstBatch; b < pass.firstBatch + pass.batchCount; ++b) {
        const engine::DrawBatch& batch = list.batches[b];
        bench::BoxBatch copy{
            .opaque = batch.opaque,
            .fog = batch.fog,
            .coverage = !batch.texture,
            .textureWidth = batch.texture ? batch.texture->width() : engine::GlyphAtlas::SIZE,
            .textureHeight = batch.texture ? batch.texture->height() : engine::GlyphAtlas::SIZE,
            .first = static_cast<uint32_t>(d.vertices.size()),
            .count = batch.count};
        d.vertices.insert(d.vertices.end(), list.vertices.begin() + batch.first,
                          list.vertices.begin() + batch.first + batch.count);
        d.batches.push_back(copy);
    }
    return d;
}

// Stage101 as the orbit finds it: its script and guide read, as the game's autoplay reads them, then
// a finger partway through a drag in world 1.
void ReadAndOrbit(engine::Engine& engine) {
    game::AutoplayFinger finger(engine, 6000);
    game::WaitForStageToShow(finger);
    game::ReadUntilPlayable(finger, *game::FindStageParts().touch);
    const float y = static_cast<float>(kHeight - kDragY);
    finger.Press({static_cast<float>(kDragLeft), y});
    for (int x = kDragLeft; x <= kDragRight; x += 10) finger.MoveTo({static_cast<float>(x), y});
}

// Plays `scene` in this process as `play` does, then counts what its next frame draws.
SceneDrawing CountScene(const std::string& scene, const std::function<void(engine::Engine&)>& play) {
    engine::SetLogToStderr(false);
    game::RegisterGameTypes();
    engine::SdlPlatformDesc desc;
    desc.window.hidden = true;
    desc.audio = false;
    engine::SdlPlatform platform(desc);
    fs::path dir = fs::temp_directory_path() / ("idle_cpu_count_" + std::to_string(getpid()));
    fs::create_directories(dir);
    SceneDrawing drawing;
    {
        engine::Engine engine({&platform, QV_CONTENT_DIR, dir / "prefs.sqlite"});
        engine::SceneManager::LoadScene(scene);
        play(engine);
        int w = 0, h = 0;
        platform.Capture(w, h);
        const engine::DrawList& list = platform.renderer().drawList();
        drawing.quads = static_cast<int>(list.vertices.size() / 6);
        // Multisampled as the game draws it, or with its soft line edges.
        const int samples =
            platform.renderer().stats().multisampledPasses > 0 ? engine::Application::antiAliasing : 1;
        for (size_t i = 0; i < list.passes.size(); ++i) {
            if (list.PassIsPerspective(i))
                drawing.box = BoxOf(list, i, samples);
        }
    }
    fs::remove_all(dir);
    return drawing;
}

// The cache every program of this user shares (the driver's compiled shaders live there), so the
// private home keeps only the player's own data apart: the bare loops and the stage runs use it too.
std::string MachineCacheHome() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return cache;
    const char* home = std::getenv("HOME");
    return (fs::path(home ? home : "/tmp") / ".cache").string();
}

// Fails unless the traced window shows world 1's box redrawn at the orbit's rate, and only it.
void CheckOrbited(const bench::Replay& window, const SceneDrawing& stage) {
    const bench::TraceRect& box = stage.box.box;
    int inBox = 0;
    for (const bench::TracedFrame& f : window.frames) {
        bool inside = !f.redrawn.empty();
        for (const bench::TraceRect& r : f.redrawn)
            inside = inside && r.x >= box.x && r.y >= box.y && r.x + r.width <= box.x + box.width &&
                     r.y + r.height <= box.y + box.height;
        inBox += inside ? 1 : 0;
    }
    const double fps = inBox / window.period;
    if (fps < kOrbitFps) {
        std::string seen;
        for (size_t i = 0; i < std::min<size_t>(window.frames.size(), 3); ++i)
            for (const bench::TraceRect& r : window.frames[i].redrawn)
                seen += " " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                        std::to_string(r.width) + "x" + std::to_string(r.height);
        throw std::runtime_error("stage orbit: world 1's box was redrawn " + std::to_string(fps) +
                                 " times a second (of " + std::to_string(window.frames.size()) +
                                 " frames), not orbiting; the first frames redrew" + seen);
    }
}

struct Bench {
    std::string self;
    std::string game = QV_QUADVIEW_EXE;
    bool tracesOptional = false;  // --game: a build that may not write frame traces
    double seconds = 10;
    fs::path dir;
    std::map<std::string, SceneDrawing> scenes;
    std::map<std::string, bench::Replay> replays;  // the latest window of each traced game program
    fs::path keepTraces;                           // --traces DIR: each game run's trace is copied there

    Sample Measure(const Program& p);
    fs::path ReplayFile(const Program& p);
};

fs::path Bench::ReplayFile(const Program& p) {
    auto it = replays.find(p.replays);
    if (it == replays.end())
        throw std::runtime_error(p.name + ": no trace of \"" + p.replays + "\" to replay");
    bench::Replay replay = it->second;
    if (p.wholeScreens)
        replay = bench::WholeScreens(std::move(replay), kWidth, kHeight);
    fs::path file = dir / ("replay of " + p.replays + ".txt");
    bench::WriteReplay(file, replay);
    return file;
}

Sample Bench::Measure(const Program& p) {
    const double window = p.seconds > 0 ? p.seconds : seconds;
    std::vector<std::string> argv, env;
    std::string ready = "first_frame";
    const fs::path trace = dir / "trace.txt";
    const fs::path home = dir / "home";
    if (p.game) {
        // A first-time player each run: fresh progress.
        fs::remove_all(home);
        fs::create_directories(home);
        fs::remove(trace);
        argv = {game};
        env = {"QV_FRAME_TRACE=" + trace.string()};
        if (!p.scene.empty()) {
            argv.insert(argv.end(), {"--scene", p.scene, "--window",
                                     std::to_string(kWidth) + "x" + std::to_string(kHeight), "--prefs",
                                     (home / "prefs.sqlite").string()});
        } else {
            std::vector<std::string> player{"HOME=" + home.string(),
                                            "XDG_DATA_HOME=" + (home / "share").string(),
                                            "XDG_CACHE_HOME=" + MachineCacheHome()};
            if (p.returning)
                SignInOnce(game, player);
            env.insert(env.end(), player.begin(), player.end());
        }
        if (p.coldShaders) {
            const fs::path cache = dir / "shader-cache";
            fs::remove_all(cache);
            fs::create_directories(cache);
            env.push_back("MESA_SHADER_CACHE_DIR=" + cache.string());
        }
        ready = "Window: first frame on screen";
    } else {
        argv = {self, "--child", std::to_string(static_cast<int>(p.bare)), "--fps", std::to_string(p.fps)};
        if (!p.scene.empty()) {
            const SceneDrawing& d = scenes.at(p.scene);
            if (p.bare == bench::BareLoop::BOX) {
                // Kept beside the traces, so the reference can be run and looked at alone.
                const fs::path drawing = (keepTraces.empty() ? dir : keepTraces) / (p.scene + " box.bin");
                fs::create_directories(drawing.parent_path());
                bench::WriteBoxDrawing(drawing, d.box);
                argv.insert(argv.end(), {"--drawing", drawing.string()});
            } else {
                argv.insert(argv.end(), {"--quads", std::to_string(d.quads)});
            }
        }
        if (!p.replays.empty())
            argv.insert(argv.end(), {"--replay", ReplayFile(p).string()});
    }
    bench::Process process(argv, env);
    Sample s;
    s.launchMs = process.WaitForLine(ready) * 1e3;
    std::optional<bench::PointerDrag> drag;
    if (p.readsScript)
        ReadStageScript(process);
    if (p.orbit)
        drag.emplace("Quadview", kDragLeft, kDragY, kDragRight, kDragY);
    if (p.atRest)
        WaitForRest(process, 1.0);
    else
        std::this_thread::sleep_for(std::chrono::seconds(1));
    const size_t logged = process.output().size();
    double cpu0 = process.CpuSeconds(), t0 = bench::SteadySeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(window));
    double cpu = process.CpuSeconds() - cpu0, wall = bench::SteadySeconds() - t0;
    if (p.atRest)
        s.animations =
            static_cast<int>(Occurrences(process.output(), game::OptimizationManager::ANIMATING_LOG, logged));
    s.rssMb = process.ResidentMb();
    drag.reset();
    s.cpuPercent = 100.0 * cpu / wall;
    if (int status = process.Stop(); status != 0)
        throw std::runtime_error(p.name + " ended with status " + std::to_string(status) + ":\n" +
                                 process.output());
    if (p.game && (!tracesOptional || fs::exists(trace))) {
        if (!keepTraces.empty()) {
            fs::create_directories(keepTraces);
            fs::copy_file(trace, keepTraces / (p.name + ".txt"), fs::copy_options::overwrite_existing);
            std::ofstream(keepTraces / (p.name + ".log")) << process.output();
        }
        bench::Replay shown = bench::FramesBetween(bench::ReadFrameTrace(trace), t0, wall);
        if (p.orbit)
            CheckOrbited(shown, scenes.at(kStage));
        replays[p.name] = std::move(shown);
    }
    return s;
}

struct Check {
    std::string what;
    std::string program, reference;
    double Sample::*field;
    double limit;  // 0: reported beside its reference only
};

const std::vector<Check> kChecks{
    {"first start / clear-and-swap CPU", "first start", "clear 30", &Sample::cpuPercent, 1.25},
    {"first start / its redraws replayed CPU", "first start", "first start ref", &Sample::cpuPercent, 0},
    {"menu at rest / clear-and-swap CPU", "menu rest", "clear 30", &Sample::cpuPercent, 0.6},
    {"menu at rest / its redraws replayed CPU", "menu rest", "menu ref", &Sample::cpuPercent, 0},
    {"orbit / world 1's quads in its box CPU", "stage orbit", "orbit ref", &Sample::cpuPercent, 1.2},
    {"orbit / batched quads CPU", "stage orbit", "quads 60", &Sample::cpuPercent, 1.5},
    {"stage launch, warm cache / quads'", "stage wait", "quads 30", &Sample::launchMs, 1.5},
    {"first start launch, warm / quads'", "first start", "quads 30", &Sample::launchMs, 1.5},
    {"stage launch, cold cache / quads'", "stage cold", "quads 30", &Sample::launchMs, 0},
    {"stage memory / quads'", "stage wait", "quads 30", &Sample::rssMb, 1.35},
    {"first start memory / quads'", "first start", "quads 30", &Sample::rssMb, 1.35},
    {"stage waiting / clear-and-swap CPU", "stage wait", "clear 30", &Sample::cpuPercent, 0.26},
    {"midnight mist / batched quads CPU", "midnight mist", "mist quads 45", &Sample::cpuPercent, 0.24},
    {"midnight mist / its redraws replayed CPU", "midnight mist", "mist ref", &Sample::cpuPercent, 0},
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

int RunParent(Bench& b, const std::vector<Program>& programs, int rounds) {
    setenv("LP_NUM_THREADS", "2", 1);
    b.scenes = {{kStage, CountScene(kStage, ReadAndOrbit)},
                // Past the first phrases' appearance, with the mist filled in.
                {kMidnightScene, CountScene(kMidnightScene, [](engine::Engine& engine) {
                     for (int i = 0; i < 400; ++i) engine.Frame();
                 })}};
    const SceneDrawing& stage = b.scenes.at(kStage);
    std::printf(
        "%s draws %d quads a frame, %d in world 1's %d x %d box at %d samples; %s %d; %d rounds "
        "of %.0f s per program, LP_NUM_THREADS=2\n",
        kStage.c_str(), stage.quads, stage.box.quads(), stage.box.box.width, stage.box.box.height,
        stage.box.samples, kMidnightScene.c_str(), b.scenes.at(kMidnightScene).quads, rounds, b.seconds);
    b.dir = fs::temp_directory_path() / ("idle_cpu_" + std::to_string(getpid()));
    fs::create_directories(b.dir);
    auto chosen = [&](const std::string& name) {
        return std::any_of(programs.begin(), programs.end(),
                           [&](const Program& p) { return p.name == name; });
    };
    // Each game program runs once before the rounds: the driver's shader cache is warm for every
    // launch but the cold one, and each reference has a trace of what its game program did.
    for (const Program& p : kPrograms) {
        const bool replayed = std::any_of(programs.begin(), programs.end(),
                                          [&](const Program& r) { return r.replays == p.name; });
        if (p.game && !p.coldShaders && (chosen(p.name) || replayed))
            b.Measure(p);
    }
    std::vector<Check> checks = kChecks;
    std::erase_if(checks, [&](const Check& c) { return !chosen(c.program) || !chosen(c.reference); });
    std::map<std::string, std::vector<Sample>> samples;
    std::vector<std::vector<double>> ratios(checks.size());
    for (int r = 0; r < rounds; ++r) {
        std::map<std::string, Sample> round;
        for (size_t k = 0; k < programs.size(); ++k) {
            const Program& p = programs[(k + static_cast<size_t>(r)) % programs.size()];
            round[p.name] = b.Measure(p);
            samples[p.name].push_back(round[p.name]);
        }
        std::printf("round %d:\n", r + 1);
        for (const Program& p : programs) {
            const Sample& s = round[p.name];
            std::printf("  %-16s %6.2f %%  %5.0f ms  %5.1f MB", p.name.c_str(), s.cpuPercent, s.launchMs,
                        s.rssMb);
            if (s.animations > 0)
                std::printf("  (%d animations started while at rest)", s.animations);
            if (auto traced = b.replays.find(p.name); p.game && traced != b.replays.end())
                std::printf("  %zu frames presented", traced->second.frames.size());
            std::printf("\n");
        }
        for (size_t c = 0; c < checks.size(); ++c)
            ratios[c].push_back(round[checks[c].program].*checks[c].field /
                                (round[checks[c].reference].*checks[c].field));
        std::fflush(stdout);
    }
    fs::remove_all(b.dir);
    std::printf("\nmedians (CPU %% of one core, launch to first frame, resident memory):\n");
    for (const Program& p : programs) {
        std::vector<double> cpu, launch, rss;
        for (const Sample& s : samples[p.name]) {
            cpu.push_back(s.cpuPercent);
            launch.push_back(s.launchMs);
            rss.push_back(s.rssMb);
        }
        std::printf("  %-16s %6.2f %%  %5.0f ms  %5.1f MB\n", p.name.c_str(), bench::Median(cpu),
                    bench::Median(launch), bench::Median(rss));
    }
    bool ok = true;
    std::printf("\nratios (medians of per-round ratios, lowest and highest round):\n");
    for (size_t c = 0; c < checks.size(); ++c) {
        const double ratio = bench::Median(ratios[c]);
        const auto [lo, hi] = std::minmax_element(ratios[c].begin(), ratios[c].end());
        std::printf("  %-42s %5.2f  [%4.2f, %4.2f]", checks[c].what.c_str(), ratio, *lo, *hi);
        if (checks[c].limit > 0) {
            const bool pass = ratio <= checks[c].limit;
            ok = ok && pass;
            std::printf("  (target <= %.2f) %s", checks[c].limit, pass ? "ok" : "MISSED");
        }
        std::printf("\n");
    }
    return ok ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string child, only;
    int rounds = 5;
    Bench b;
    bench::BareLoopDesc bare;
    try {
        for (size_t i = 0; i + 1 < args.size(); i += 2) {
            const std::string& value = args[i + 1];
            if (args[i] == "--child")
                child = value;
            else if (args[i] == "--only")
                only = value;
            else if (args[i] == "--rounds")
                rounds = std::stoi(value);
            else if (args[i] == "--seconds")
                b.seconds = std::stod(value);
            else if (args[i] == "--quads")
                bare.quads = std::stoi(value);
            else if (args[i] == "--fps")
                bare.fps = std::stoi(value);
            else if (args[i] == "--drawing")
                bare.drawing = value;
            else if (args[i] == "--replay")
                bare.replay = value;
            else if (args[i] == "--traces")
                b.keepTraces = value;
            else if (args[i] == "--game") {
                b.game = value;
                b.tracesOptional = true;
            } else
                throw std::runtime_error("unknown option " + args[i]);
        }
        if (!child.empty()) {
            bare.loop = static_cast<bench::BareLoop>(std::stoi(child));
            return bench::RunBareLoop(bare);
        }
        b.self = fs::canonical("/proc/self/exe").string();
        return RunParent(b, SelectPrograms(only), rounds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "idle_cpu: %s\n", e.what());
        return 1;
    }
}
