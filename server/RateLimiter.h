#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

// A token bucket per key: `perSecond` requests a second on average, up to `burst` at once. Keys
// whose bucket has refilled are forgotten, so the table holds only the recently busy.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}

    // Takes one request from `key`'s bucket; false when it is empty.
    bool Allow(const std::string& key, Clock::time_point now = Clock::now());
    size_t Tracked() const;

private:
    struct Bucket {
        double level;
        Clock::time_point at;
    };
    void Forget(Clock::time_point now);

    const double perSecond_;
    const double burst_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    Clock::time_point lastSweep_{};
};

}  // namespace server
