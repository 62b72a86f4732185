#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Listeners of a widget event (a click, a value change). AddListener returns the id that removes it.
// Invoke is safe against any change made by a listener: one may remove itself or others, add new
// ones (they hear the next Invoke), or destroy the widget that owns this event. Each listener of
// the call runs once, unless removed before its turn.
template <typename... Args>
class UIEvent {
public:
    using ListenerId = uint64_t;

    ListenerId AddListener(std::function<void(Args...)> fn) {
        listeners_.push_back(std::make_shared<Listener>(Listener{++lastId_, std::move(fn)}));
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& l) {
            if (l->id != id)
                return false;
            l->removed = true;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l->removed = true;
        listeners_.clear();
    }

    void Invoke(Args... args) const {
        // The copy keeps every listener of this call alive even if the owner is destroyed meanwhile;
        // nothing of `this` is touched once the first listener has run.
        std::vector<std::shared_ptr<Listener>> call = listeners_;
        for (const auto& l : call) {
            if (!l->removed)
                l->fn(args...);
        }
    }

private:
    struct Listener {
        ListenerId id;
        std::function<void(Args...)> fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
