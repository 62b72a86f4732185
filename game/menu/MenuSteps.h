#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/CloudNotificationType.h"

namespace engine {
class Animator;
class Selectable;
}  // namespace engine

// The small steps every menu sequence is made of; each tolerates a missing object, which the scene
// may leave out (an optional marker, an animation not authored).
namespace game::menu {

// Fills `ref` with the component of the object named `name` when the scene left it unset.
template <class T>
void FindIfUnset(engine::Ref<T>& ref, const std::string& name) {
    if (ref)
        return;
    if (auto* go = engine::GameObject::Find(name))
        ref = go->GetComponent<T>();
}

void SetShown(engine::GameObject* go, bool shown);
bool IsShown(const engine::GameObject* go);
void Fire(engine::Animator* anim, const char* trigger);
void SetInteractable(engine::Selectable* selectable, bool interactable);
// Counted frame-rate requests: SMOOTH now, OPTIMIZED after `delay` seconds.
void RequestSmooth();
void RequestOptimized(float delay = 0.0f);
// A banner notice of the notice table's text for `key`, in the current language.
void Notice(CloudNotificationType type, const std::string& key);

}  // namespace game::menu
