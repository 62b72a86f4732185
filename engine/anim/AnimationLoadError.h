#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A clip, controller or timeline file that cannot be used: the message names the content path, the
// place in the file (state, transition, track, curve) and the bad value.
class AnimationLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The thrower the animation readers give their JsonCursor.
[[noreturn]] inline void ThrowAnimationLoadError(const std::string& message) {
    throw AnimationLoadError(message);
}

}  // namespace engine
