#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The live instances of one component type in creation order, for a system that steps them all
// once a frame. Safe to change while walked: an instance added during a walk joins the next one, a
// removed one is skipped at once.
template <typename T>
class InstanceList {
public:
    void Add(T* item) { items_.push_back(item); }
    void Remove(T* item) {
        std::replace(items_.begin(), items_.end(), item, static_cast<T*>(nullptr));
        if (walking_ == 0)
            Compact();
    }

    // fn must not throw: callers guard each step.
    template <typename Fn>
    void ForEach(Fn&& fn) {
        ++walking_;
        size_t count = items_.size();
        for (size_t i = 0; i < count; ++i) {
            if (T* item = items_[i])
                fn(*item);
        }
        if (--walking_ == 0)
            Compact();
    }

private:
    void Compact() { items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end()); }

    std::vector<T*> items_;
    int walking_ = 0;
};

}  // namespace engine
