#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The live instances of one component type in creation order (instance ids rise as objects are
// made), whenever each joined: the registries of enabled cameras, renderers, colliders and graphics,
// the canvases, and the components a system steps once a frame. Safe to change while walked with
// ForEach: an instance added during a walk joins the next one, a removed one is skipped at once.
// T derives from Object.
template <typename T>
class InstanceList {
public:
    void Add(T* item) {
        if (walking_ > 0) {
            joining_.push_back(item);
            return;
        }
        auto at = std::lower_bound(items_.begin(), items_.end(), item, EarlierMade);
        if (at == items_.end() || *at != item)
            items_.insert(at, item);
    }
    void Remove(T* item) {
        std::erase(joining_, item);
        if (walking_ == 0) {
            std::erase(items_, item);
            return;
        }
        std::replace(items_.begin(), items_.end(), item, static_cast<T*>(nullptr));
    }

    // fn must not throw: callers guard each step.
    template <typename Fn>
    void ForEach(Fn&& fn) {
        ++walking_;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (T* item = items_[i])
                fn(*item);
        }
        if (--walking_ == 0)
            Settle();
    }

    // The instances for reading; nothing may join or leave while the loop runs.
    const std::vector<T*>& items() const { return items_; }

private:
    static bool EarlierMade(const T* a, const T* b) { return a->instanceId() < b->instanceId(); }

    void Settle() {
        std::erase(items_, nullptr);
        std::vector<T*> joining = std::move(joining_);
        joining_.clear();
        for (T* item : joining) Add(item);
    }

    std::vector<T*> items_;
    std::vector<T*> joining_;  // added during a walk
    int walking_ = 0;
};

}  // namespace engine
