/*
 * Keeps callbacks with a due frame and a running order number, and runs those whose frame has
 * come. Held entries stay in the same list under a due frame that is not reached, until Release
 * gives them a real one.
 */
#include "game/services/CompletionQueue.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"

namespace game {

namespace {
constexpr int64_t HELD_DUE = std::numeric_limits<int64_t>::max();
}

void CompletionQueue::Add(std::string label, int delayFrames, std::function<void()> completion) {
    // HELD is negative, so it is tested before the clamp would turn it into 1. A delay of 0 at
    // frame 100 gives 101.
    const int64_t due = delayFrames == HELD ? HELD_DUE : engine::Time::frameCount + std::max(delayFrames, 1);
    entries_.push_back({std::move(label), due, nextOrder_++, std::move(completion)});
}

void CompletionQueue::Pump() {
    const int64_t now = engine::Time::frameCount;
    std::vector<Entry> due;
    // The stable partition keeps waiting entries in their order, on which the indexes of Held and
    // Release depend.
    auto split = std::stable_partition(entries_.begin(), entries_.end(),
                                       [now](const Entry& e) { return e.due > now; });
    std::move(split, entries_.end(), std::back_inserter(due));
    // Due entries leave the queue before any of them runs, so a completion may call Add without
    // disturbing the loop below.
    entries_.erase(split, entries_.end());
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Entry& e : due) e.completion();
}

std::vector<std::string> CompletionQueue::Held() const {
    std::vector<std::string> labels;
    for (const Entry& e : entries_)
        if (e.due == HELD_DUE)
            labels.push_back(e.label);
    return labels;
}

bool CompletionQueue::Release(size_t index) {
    for (Entry& e : entries_) {
        if (e.due != HELD_DUE)
            continue;
        // Only held entries count down the index: with one timed entry followed by two held ones,
        // index 1 picks the third.
        if (index-- == 0) {
            e.due = engine::Time::frameCount + 1;
            // Released completions run in the order they were released.
            e.order = nextOrder_++;
            return true;
        }
    }
    return false;
}

}  // namespace game
