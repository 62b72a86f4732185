#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

// Stage components find their neighbours by exact scene object name when they wake or start. A
// required object that is missing is a content error: the message names who asked and what to add.
engine::GameObject& RequireObject(std::string_view name, const engine::Component& who);

[[noreturn]] void ThrowMissingComponent(std::string_view name, std::string_view type,
                                        const engine::Component& who);

// A component of type T on the named object; throws when the object or the component is missing.
template <typename T>
T& RequireComponentOn(std::string_view name, const engine::Component& who) {
    T* c = RequireObject(name, who).GetComponent<T>();
    if (!c)
        ThrowMissingComponent(name, engine::TypeName(typeid(T)), who);
    return *c;
}

// The camera of the object "Camera" under "World" + worldNum; throws when either is missing.
engine::Camera& RequireWorldCamera(int worldNum, const engine::Component& who);

// The same, or null when the world or its camera is absent.
engine::Camera* FindWorldCamera(int worldNum);

}  // namespace game
