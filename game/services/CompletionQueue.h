#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// Completions waiting for the main loop. Each is due a number of frames (at least one) after the
// frame it was queued in, by engine::Time::frameCount; a held one waits until it is released.
class CompletionQueue {
public:
    static constexpr int HELD = -1;

    // `delayFrames` < 1 counts as 1; HELD keeps it until Release.
    void Add(std::string label, int delayFrames, std::function<void()> completion);
    // Runs every due completion in the order queued; completions queued meanwhile wait for later.
    void Pump();

    // The held completions, oldest first, by label.
    std::vector<std::string> Held() const;
    // Makes the held completion at `index` (of Held()) due on the next frame. False if none.
    bool Release(size_t index);
    size_t Waiting() const { return entries_.size(); }

private:
    struct Entry {
        std::string label;
        int64_t due;  // frame; INT64_MAX while held
        uint64_t order;
        std::function<void()> completion;
    };
    std::vector<Entry> entries_;
    uint64_t nextOrder_ = 0;
};

}  // namespace game
