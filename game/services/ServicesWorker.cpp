/*
 * Carries jobs to one worker thread and their completions back, through two queues guarded by
 * mutex_. Submit fills jobs_, Run moves each result to done_, and Finished hands it to its caller,
 * which runs it.
 */
#include "game/services/ServicesWorker.h"

namespace game {

ServicesWorker::ServicesWorker(const std::string& baseUrl, std::chrono::milliseconds timeout)
    : client_(baseUrl, timeout), thread_([this] { Run(); }) {}

ServicesWorker::~ServicesWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void ServicesWorker::Submit(int64_t frame, Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({frame, std::move(job)});
    }
    wake_.notify_all();
}

std::vector<ServicesWorker::Completion> ServicesWorker::Finished(int64_t frame) {
    std::vector<Completion> out;
    std::lock_guard lock(mutex_);
    // A job submitted in frame 7 comes out from frame 8 on, however fast it ran. Stopping at the
    // first later entry relies on submitted frames never decreasing.
    while (!done_.empty() && done_.front().frame < frame) {
        out.push_back(std::move(done_.front().completion));
        done_.pop_front();
    }
    return out;
}

size_t ServicesWorker::Unfinished() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + done_.size() + (running_ ? 1 : 0);
}

void ServicesWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_)
            return;
        Entry entry = std::move(jobs_.front());
        jobs_.pop_front();
        running_ = true;
        // Unlocked during the job, so Submit and Finished do not wait for a request.
        lock.unlock();
        Completion completion = entry.job(client_);
        lock.lock();
        running_ = false;
        done_.push_back({entry.frame, std::move(completion)});
    }
}

}  // namespace game
