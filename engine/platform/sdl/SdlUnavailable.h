#pragma once

#include <stdexcept>

namespace engine {

// No display, or no OpenGL 3.3 context on it: the desktop platform cannot start here.
class SdlUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
