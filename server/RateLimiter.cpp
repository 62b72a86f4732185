/*
 * Refills a bucket from the time since its last request, when the next one comes, so no timer is
 * needed.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace server {

namespace {
// How often the full buckets are swept away: rarely enough to cost nothing per request.
constexpr auto SWEEP_EVERY = std::chrono::seconds(10);
}  // namespace

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    // Sweeping comes before the lookup, since a later erase could remove the entry `it` points to.
    if (now - lastSweep_ > SWEEP_EVERY)
        Forget(now);
    auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, now});
    Bucket& b = it->second;
    if (!fresh) {
        const double seconds = std::chrono::duration<double>(now - b.at).count();
        // At 10 a second, an empty bucket is back to 1 after 0.1 s.
        b.level = std::min(burst_, b.level + std::max(0.0, seconds) * perSecond_);
        b.at = now;
    }
    if (b.level < 1.0)
        return false;
    b.level -= 1.0;
    return true;
}

// The caller holds the mutex. A refilled bucket acts like a new one, so dropping it changes no
// answer.
void RateLimiter::Forget(Clock::time_point now) {
    lastSweep_ = now;
    std::erase_if(buckets_, [&](const auto& entry) {
        const double seconds = std::chrono::duration<double>(now - entry.second.at).count();
        return entry.second.level + seconds * perSecond_ >= burst_;
    });
}

size_t RateLimiter::Tracked() const {
    std::lock_guard lock(mutex_);
    return buckets_.size();
}

}  // namespace server
