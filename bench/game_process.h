#pragma once

#include <sys/types.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace bench {

// Seconds on the system-wide monotonic clock, comparable between processes.
double SteadySeconds();

// A program started as its own process, the way a player or a shell starts it, with its standard
// output and error read into `output()`.
class Process {
public:
    // `env`: "NAME=value" entries added to (or replacing in) this process's environment.
    Process(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Waits until the program has printed a line containing `text`; returns the seconds from its
    // start. Throws, with what it printed, when it ends first or `timeout` seconds pass.
    double WaitForLine(const std::string& text, double timeout = 30.0);
    // CPU time of all its threads so far, from /proc (nanosecond resolution).
    double CpuSeconds() const;
    double ResidentMb() const;
    // Asks it to end (SIGTERM, as closing the window does) and returns its exit status.
    int Stop();
    std::string output();

private:
    pid_t pid_ = -1;
    double started_ = 0.0;
    int fd_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    std::string output_;
    std::atomic<bool> ended_{false};
};

// Presses and releases the left button at each window point of the X window titled `title` in
// turn, each `gap` seconds after the one before (the first `gap` seconds from now): a player's taps.
void PointerTaps(const std::string& title, const std::vector<std::pair<int, int>>& points, double gap);

// Holds the left button down in the X window titled `title` and moves the pointer to and fro
// between two window points, about every 16 ms, until destroyed: a player's continuous drag.
class PointerDrag {
public:
    PointerDrag(const std::string& title, int x0, int y0, int x1, int y1);
    ~PointerDrag();
    PointerDrag(const PointerDrag&) = delete;
    PointerDrag& operator=(const PointerDrag&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

double Median(std::vector<double> values);

}  // namespace bench
