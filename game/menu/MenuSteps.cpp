/*
 * Null-tolerant helpers for showing objects, firing animations, switching interactability and
 * posting notices.
 */
#include "game/menu/MenuSteps.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/common/Notices.h"

namespace game::menu {

// Compares the object's own flag, not its visibility, so a child can be prepared while its parent
// is hidden.
void SetShown(engine::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown)
        go->SetActive(shown);
}

bool IsShown(const engine::GameObject* go) {
    return go && go->activeInHierarchy();
}

// A trigger for an inactive or disabled animator is dropped, not kept for later.
void Fire(engine::Animator* anim, const char* trigger) {
    if (anim && anim->isActiveAndEnabled())
        anim->SetTrigger(trigger);
}

void SetInteractable(engine::Selectable* selectable, bool interactable) {
    if (selectable)
        selectable->SetInteractable(interactable);
}

void Notice(CloudNotificationType type, const std::string& key) {
    Notices::Get().Notify(type, key);
}

}  // namespace game::menu
