/*
 * Wraps the engine calls that menu sequences repeat, with null checks on the object, animator and
 * control arguments so that callers need none.
 */
#include "game/menu/MenuSteps.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/presentation/OptimizationManager.h"
#include "game/ui/CloudCanvas.h"
#include "game/ui/CloudNotification.h"

namespace game::menu {

void SetShown(engine::GameObject* go, bool shown) {
    // Compares the object's own flag, not the hierarchy's, so a child of a hidden parent can still
    // be switched. SetActive is skipped when nothing would change.
    if (go && go->activeSelf() != shown)
        go->SetActive(shown);
}

bool IsShown(const engine::GameObject* go) {
    return go && go->activeInHierarchy();
}

void Fire(engine::Animator* anim, const char* trigger) {
    // A trigger for a disabled or inactive animator is dropped, not kept for later.
    if (anim && anim->isActiveAndEnabled())
        anim->SetTrigger(trigger);
}

void SetInteractable(engine::Selectable* selectable, bool interactable) {
    if (selectable)
        selectable->SetInteractable(interactable);
}

void RequestSmooth() {
    OptimizationManager::GetInstance(false)->ChangeFramerate(FramerateMode::SMOOTH, 0.0f, true);
}

void RequestOptimized(float delay) {
    OptimizationManager::GetInstance(false)->ChangeFramerate(FramerateMode::OPTIMIZED, delay, true);
}

void Notice(CloudNotificationType type, const std::string& key) {
    CloudCanvas::GetInstance()->DisplayNotification(
        type, CloudNotification::GetInstance()->GetNotiString(key), CloudNotificationLength::NORMAL);
}

}  // namespace game::menu
