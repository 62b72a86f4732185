#pragma once

#include <stdexcept>
#include <string>

namespace game {

// How a floor reaches a run-wide service that a floor above it implements: the game's registry
// names the implementation's accessors once at start-up (Provide), and callers reach it through the
// seam: Get makes it on first use, Existing answers null before that and after the run's end.
template <class Seam, class... Args>
class RunService {
public:
    using Getter = Seam& (*)(Args...);
    using Finder = Seam* (*)();

    static void Provide(Getter get, Finder existing) {
        get_ = get;
        existing_ = existing;
    }
    static Seam& Get(Args... args) {
        if (!get_)
            throw std::logic_error(std::string(Seam::SERVICE_NAME) +
                                   " is not provided: call game::RegisterGameTypes() at start-up");
        return get_(args...);
    }
    static Seam* Existing() { return existing_ ? existing_() : nullptr; }

private:
    static inline Getter get_ = nullptr;
    static inline Finder existing_ = nullptr;
};

}  // namespace game
