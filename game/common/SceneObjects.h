#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Components find their neighbours by exact scene object name (active objects only) when they wake
// or start. A required neighbour that is missing is a content error whose message names who asked,
// and whether the object or its component is missing; an optional one answers null, and the feature
// it serves stays off. Look up once and keep the reference: these walk the scene.
//
//   goals = &RequireOn<GoalManager>(GAME_MANAGER, *this);
//   hints = FindOn<HintButtonManager>(GAME_MANAGER);   // may be null

// The component T on the active object `name`, or null when either is missing.
template <typename T>
T* FindOn(std::string_view name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->GetComponent<T>() : nullptr;
}

// Fills `ref` from FindOn when the scene left it unset.
template <typename T>
void FindIfUnset(engine::Ref<T>& ref, std::string_view name) {
    if (!ref)
        ref = FindOn<T>(name);
}

// `who` is the asker as the message shows it: a component's DebugName, or a tool's own name.
engine::GameObject& RequireObject(std::string_view name, std::string_view who);
engine::GameObject& RequireObject(std::string_view name, const engine::Component& who);

// The object at `path` under `parent` (inactive ones too).
engine::GameObject& RequireChild(engine::Transform& parent, std::string_view path, std::string_view who);
engine::GameObject& RequireChild(engine::Transform& parent, std::string_view path,
                                 const engine::Component& who);

// The error of an object `name` found without its component of `type`.
[[noreturn]] void ThrowMissingComponent(std::string_view name, std::string_view type, std::string_view who);
[[noreturn]] void ThrowMissingComponent(std::string_view name, std::string_view type,
                                        const engine::Component& who);

// The component T on the active object `name`; throws when the object or the component is missing.
template <typename T>
T& RequireOn(std::string_view name, std::string_view who) {
    T* c = RequireObject(name, who).GetComponent<T>();
    if (!c)
        ThrowMissingComponent(name, engine::TypeName(typeid(T)), who);
    return *c;
}

template <typename T>
T& RequireOn(std::string_view name, const engine::Component& who) {
    return RequireOn<T>(name, who.DebugName());
}

}  // namespace game
