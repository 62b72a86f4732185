/*
 * Runs a program as a child process and measures it from outside, and plays a user's mouse in its
 * window through the X server. Process starts the child with its output on a pipe, which a reader
 * thread collects under a mutex while WaitForLine polls the text; CPU time and memory come from
 * /proc, and Stop ends the child and the thread. The pointer functions find the window by its
 * title and send XTest events at positions relative to its corner.
 */
#include "bench/game_process.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

extern char** environ;

namespace bench {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Sorts its own copy. An even count averages the middle two, so {1, 2, 4, 10} gives 3; an empty
// list gives 0.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

Process::Process(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        vars[kv.substr(0, kv.find('='))] = kv;
    }
    // Keyed by name, so an entry of `env` replaces the inherited one and the child does not see
    // the same name twice.
    for (const std::string& kv : env) vars[kv.substr(0, kv.find('='))] = kv;
    std::vector<std::string> envStrings;
    for (auto& [name, kv] : vars) envStrings.push_back(kv);
    std::vector<char*> envp, args;
    // Pointers are taken only once envStrings is full, since growing the vector could move the
    // strings. They and argvCopy must live until posix_spawn returns.
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argvCopy = argv;
    for (auto& a : argvCopy) args.push_back(a.data());
    args.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Taken before the spawn, so the times from WaitForLine include loading the program.
    started_ = SteadySeconds();
    int failed = posix_spawn(&pid_, argv[0].c_str(), &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end, or read would never report the end of the output
    // and the reader thread would never finish.
    close(out[1]);
    // posix_spawn returns the error number itself. The destructor does not run after a throw from
    // here, so the read end is closed by hand.
    if (failed != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(failed));
    }
    fd_ = out[0];
    // Reads all the time, even when nobody asks for the output, so the child never blocks on a
    // full pipe.
    reader_ = std::thread([this] {
        char buf[4096];
        for (ssize_t n; (n = read(fd_, buf, sizeof buf)) > 0;) {
            std::lock_guard<std::mutex> lock(mutex_);
            output_.append(buf, static_cast<size_t>(n));
        }
        ended_ = true;
    });
}

Process::~Process() {
    if (pid_ > 0)
        Stop();
}

std::string Process::output() {
    std::lock_guard<std::mutex> lock(mutex_);
    return output_;
}

// Searches everything printed so far, so a line from before the call matches at once. The timeout
// counts from the start of the process: with the default 30, a call made at 20 seconds has 10
// left.
double Process::WaitForLine(const std::string& text, double timeout) {
    for (;;) {
        double now = SteadySeconds();
        if (output().find(text) != std::string::npos)
            return now - started_;
        if (ended_ || now - started_ > timeout)
            throw std::runtime_error("no \"" + text + "\" from the program; it printed:\n" + output());
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

double Process::CpuSeconds() const {
    double total = 0.0;
    std::error_code ec;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", ec)) {
        // The first number in schedstat is the thread's time on the CPU in nanoseconds; 2500000000
        // adds 2.5 seconds.
        std::ifstream in(task.path() / "schedstat");
        double ns = 0.0;
        if (in >> ns)
            total += ns * 1e-9;
    }
    return total;
}

double Process::ResidentMb() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The line gives kilobytes after its six-character label, and std::stod skips the blanks
        // and stops at the unit: 204800 kB returns 200.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

// Needs a started child. pid_ is -1 afterwards, which keeps the destructor from stopping it again.
// The reader is joined before fd_ is closed because it still reads from it. A child killed by a
// signal gives 128 plus its number, so 143 for SIGTERM.
int Process::Stop() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    if (reader_.joinable())
        reader_.join();
    close(fd_);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

namespace {
// Searches depth first and returns 0 when no title matches exactly. It has to recurse because a
// window manager may put the program's window inside a frame of its own.
Window FindWindow(Display* display, Window parent, const std::string& title) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (title == name)
                found = children[i];
            XFree(name);
        }
        if (!found)
            found = FindWindow(display, children[i], title);
    }
    if (children)
        XFree(children);
    return found;
}

// The display, and where the window titled `title` lies on its screen.
Display* OpenAtWindow(const std::string& title, int& left, int& top) {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        throw std::runtime_error("pointer: no X display");
    Window window = FindWindow(display, DefaultRootWindow(display), title);
    if (!window) {
        XCloseDisplay(display);
        throw std::runtime_error("pointer: no window \"" + title + "\"");
    }
    Window child = 0;
    // Turns the window's corner into root coordinates, which the XTest motion events use. It is
    // read once, so the window must not move afterwards. The caller closes the display.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left, &top, &child);
    return display;
}
}  // namespace

void PointerTaps(const std::string& title, const std::vector<std::pair<int, int>>& points, double gap) {
    int left = 0, top = 0;
    Display* display = OpenAtWindow(title, left, top);
    for (auto [x, y] : points) {
        std::this_thread::sleep_for(std::chrono::duration<double>(gap));
        XTestFakeMotionEvent(display, -1, left + x, top + y, 0);
        XTestFakeButtonEvent(display, 1, True, 0);
        // Xlib buffers requests; without this flush the press could wait and reach the server
        // together with the release, with no 80 ms between them.
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        XTestFakeButtonEvent(display, 1, False, 0);
        XFlush(display);
    }
    XCloseDisplay(display);
}

PointerDrag::PointerDrag(const std::string& title, int x0, int y0, int x1, int y1) {
    int left = 0, top = 0;
    Display* display = OpenAtWindow(title, left, top);
    // The window was looked up on the caller's thread, so a missing one throws from the
    // constructor. From here on only this thread uses the display, and it closes it.
    thread_ = std::thread([=, this] {
        XTestFakeMotionEvent(display, -1, left + x0, top + y0, 0);
        XTestFakeButtonEvent(display, 1, True, 0);
        XFlush(display);
        const int steps = 40;
        for (int i = 0; !stop_; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            // k runs from 0 to 79 and t climbs to 40 and falls again: k = 20 and k = 60 both give
            // the halfway point. One trip there and back takes about 1.3 seconds.
            int k = i % (2 * steps);
            int t = k < steps ? k : 2 * steps - k;  // to and fro
            XTestFakeMotionEvent(display, -1, left + x0 + (x1 - x0) * t / steps,
                                 top + y0 + (y1 - y0) * t / steps, 0);
            XFlush(display);
        }
        // Releases the button before the display closes, so it does not stay pressed for whatever
        // runs next.
        XTestFakeButtonEvent(display, 1, False, 0);
        XFlush(display);
        XCloseDisplay(display);
    });
}

PointerDrag::~PointerDrag() {
    stop_ = true;
    thread_.join();
}

}  // namespace bench
