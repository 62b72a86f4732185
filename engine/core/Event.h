#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace engine {

// The listeners of one event (a click, a value change, a timeline's end), called in the order they
// were added. AddListener returns the id that removes it. Invoking is safe against any change a
// listener makes: one may remove itself or others, add new ones (they hear the next call), or
// destroy the object that owns the event. Each listener of a call runs once, unless removed before
// its turn.
template <typename... Args>
class Event {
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

    // A listener's exception goes to the caller and ends the call.
    void Invoke(Args... args) const {
        Call([&](const auto& fn) { fn(args...); });
    }
    // Each listener's exception is logged as the owner's `callback`, and the others still run.
    void InvokeGuarded(const Component* owner, std::string_view callback, Args... args) const {
        Call([&](const auto& fn) { World::Guarded(owner, callback, [&] { fn(args...); }); });
    }

private:
    struct Listener {
        ListenerId id;
        std::function<void(Args...)> fn;
        bool removed = false;
    };

    template <typename Run>
    void Call(Run&& run) const {
        // The copy keeps every listener of this call alive even if the owner is destroyed meanwhile;
        // nothing of `this` is touched once the first listener has run.
        std::vector<std::shared_ptr<Listener>> call = listeners_;
        for (const auto& l : call) {
            if (!l->removed)
                run(l->fn);
        }
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
