#pragma once

#include <stdexcept>

namespace engine {

// A scene or prefab file that cannot be built: the message names the file, the object path, the
// component and field, and the value.
class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
