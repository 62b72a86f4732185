// Frame pacing of the shipped game: `quadview --scene Stage101 --window 540x960` started as its own
// process with QV_FRAME_TIMES set, so it writes when each frame started. It waits (the frame-rate
// manager's rest at 30 frames a second), then a player's drag in world 1 raises it to 60. For each
// phase: the median time from one frame's start to the next, against the period.
//
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/release/bench/frame_pacing [--seconds 5]
//
// Target: each median within 1 % of its period.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/game_process.h"

namespace {

namespace fs = std::filesystem;

struct Phase {
    const char* what;
    int fps;
    double from = 0, to = 0;
};

double MedianPeriod(const std::vector<double>& starts, const Phase& phase, size_t& frames) {
    std::vector<double> periods;
    for (size_t i = 1; i < starts.size(); ++i) {
        if (starts[i - 1] >= phase.from && starts[i] <= phase.to)
            periods.push_back(starts[i] - starts[i - 1]);
    }
    frames = periods.size();
    return bench::Median(periods);
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 5.0;
    if (argc == 3 && std::string(argv[1]) == "--seconds")
        seconds = std::atof(argv[2]);
    setenv("LP_NUM_THREADS", "2", 1);
    fs::path dir = fs::temp_directory_path() / ("frame_pacing_" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path times = dir / "frames.txt";
    Phase waiting{"waiting", 30}, dragging{"dragging in world 1", 60};
    try {
        bench::Process game({QV_QUADVIEW_EXE, "--scene", "Stage101", "--window", "540x960", "--prefs",
                             (dir / "prefs.sqlite").string()},
                            {"QV_FRAME_TIMES=" + times.string()});
        game.WaitForLine("Window: first frame on screen");
        auto hold = [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); };
        hold(1.0);
        waiting.from = bench::SteadySeconds();
        hold(seconds);
        waiting.to = bench::SteadySeconds();
        {
            bench::PointerDrag drag("Quadview", 70, 330, 230, 330);
            hold(1.0);
            dragging.from = bench::SteadySeconds();
            hold(seconds);
            dragging.to = bench::SteadySeconds();
        }
        if (int status = game.Stop(); status != 0) {
            std::fprintf(stderr, "frame_pacing: the game ended with status %d:\n%s", status,
                         game.output().c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "frame_pacing: %s\n", e.what());
        return 1;
    }
    std::vector<double> starts;
    std::ifstream in(times);
    for (double t; in >> t;) starts.push_back(t);
    fs::remove_all(dir);

    bool ok = true;
    std::printf("%-22s %6s %8s %10s %10s %8s\n", "phase", "target", "frames", "median ms", "period ms",
                "error");
    for (const Phase& p : {waiting, dragging}) {
        size_t frames = 0;
        double median = MedianPeriod(starts, p, frames);
        double period = 1.0 / p.fps;
        double error = 100.0 * std::abs(median - period) / period;
        bool pass = frames > 0 && error <= 1.0;
        ok = ok && pass;
        std::printf("%-22s %6d %8zu %10.3f %10.3f %7.2f%% %s\n", p.what, p.fps, frames, median * 1e3,
                    period * 1e3, error, pass ? "ok" : "MISSED");
    }
    return ok ? 0 : 3;
}
