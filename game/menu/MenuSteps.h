#pragma once

#include <string>

#include "game/ui/CloudNotificationType.h"

namespace engine {
class Animator;
class GameObject;
class Selectable;
}  // namespace engine

// The small steps every menu sequence is made of; each tolerates a missing object, which the scene
// may leave out (an optional marker, an animation not authored).
namespace game::menu {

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
