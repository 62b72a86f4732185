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

void SetShown(engine::GameObject* go, bool shown);
bool IsShown(const engine::GameObject* go);
void Fire(engine::Animator* anim, const char* trigger);
void SetInteractable(engine::Selectable* selectable, bool interactable);
// A banner notice of the notice table's text for `key`, in the current language.
void Notice(CloudNotificationType type, const std::string& key);

}  // namespace game::menu
