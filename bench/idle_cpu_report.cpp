/*
 * Reads the calling process's own CPU time and resident memory around a timed run of frames, and
 * prints the results as lines flushed at once for a reader on a pipe.
 */
#include "bench/idle_cpu_report.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace bench {

namespace {
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto sec = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return sec(u.ru_utime) + sec(u.ru_stime);
}

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The number follows the six characters of the label; stol skips the blanks before it and
        // stops at the unit. Without such a line the result is -1.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}
}  // namespace

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ReportFirstFrame(double presentedAt) {
    std::printf("first_frame %.6f\n", presentedAt);
    std::fflush(stdout);
}

void MeasureLoop(double seconds, const std::function<void()>& frame) {
    for (double settle = SteadySeconds() + 1.0; SteadySeconds() < settle;) frame();
    double cpu0 = CpuSeconds();
    double t0 = SteadySeconds();
    while (SteadySeconds() - t0 < seconds) frame();
    // The last frame can run past the requested length, so the real length is measured and printed
    // with the CPU time.
    double wall = SteadySeconds() - t0;
    std::printf("cpu %.6f wall %.6f rss_kb %ld\n", CpuSeconds() - cpu0, wall, ResidentKb());
    std::fflush(stdout);
}

}  // namespace bench
