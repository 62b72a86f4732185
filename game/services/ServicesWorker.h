#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "game/services/HttpServicesClient.h"

namespace game {

// The thread that talks to the shared game services, so that no request waits on the main loop.
// Jobs run one at a time in the order submitted, each on the worker's one client; each returns the
// completion that the main loop runs. A completion is handed out only on a frame after the one its
// job was submitted in.
class ServicesWorker {
public:
    using Completion = std::function<void()>;
    using Job = std::function<Completion(HttpServicesClient&)>;

    ServicesWorker(const std::string& baseUrl, std::chrono::milliseconds timeout);
    // Ends after the job that runs, if any; the jobs still waiting are dropped.
    ~ServicesWorker();
    ServicesWorker(const ServicesWorker&) = delete;
    ServicesWorker& operator=(const ServicesWorker&) = delete;

    void Submit(int64_t frame, Job job);
    // The completions of the jobs done that were submitted before `frame`, in submission order.
    std::vector<Completion> Finished(int64_t frame);
    // Jobs submitted whose completion has not been handed out.
    size_t Unfinished() const;

private:
    void Run();

    struct Entry {
        int64_t frame;
        Job job;
    };
    struct Done {
        int64_t frame;
        Completion completion;
    };
    HttpServicesClient client_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Entry> jobs_;
    std::deque<Done> done_;
    bool running_ = false;  // a job is on the client now
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace game
