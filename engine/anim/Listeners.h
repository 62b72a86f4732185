#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {

// The listeners of one event, called in the order they were added. Safe against changes made by a
// listener: one added during a call waits for the next, one removed is not called. A listener that
// throws is logged with the owner's name and the others still run.
template <typename... Args>
class Listeners {
public:
    using Id = uint64_t;

    Id AddListener(std::function<void(Args...)> fn) {
        entries_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void RemoveListener(Id id) {
        for (Entry& e : entries_) {
            if (e.id == id)
                e.fn = nullptr;
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (Entry& e : entries_) e.fn = nullptr;
        Compact();
    }

    void Invoke(const Component* owner, const std::string& event, Args... args) {
        ++invoking_;
        Id newest = lastId_;
        for (size_t i = 0; i < entries_.size() && entries_[i].id <= newest; ++i) {
            auto fn = entries_[i].fn;  // a copy: the listener may remove itself
            if (fn)
                World::Guarded(owner, event, [&] { fn(args...); });
        }
        --invoking_;
        Compact();
    }

private:
    struct Entry {
        Id id;
        std::function<void(Args...)> fn;
    };
    void Compact() {
        if (invoking_ > 0)
            return;
        std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    }

    std::vector<Entry> entries_;
    Id lastId_ = 0;
    int invoking_ = 0;
};

}  // namespace engine
