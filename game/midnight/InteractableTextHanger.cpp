/*
 * Keeps the link from one slot to the word on it, and drives the blink or idle animation only when
 * that state changes.
 */
#include "game/midnight/InteractableTextHanger.h"

#include "game/midnight/InteractablePanel.h"
#include "game/midnight/InteractableTextShelf.h"

namespace game {

void InteractableTextHanger::Start() {
    engine::Transform* parent = transform()->parent();
    shelf_ = parent ? parent->gameObject()->GetComponent<InteractableTextShelf>() : nullptr;
    anim_ = GetComponent<engine::Animator>();
}

void InteractableTextHanger::SetPanel(InteractablePanel* panel, bool isTouchOver) {
    // Stored before the check, because the shelf reads the panels of its hangers, this one
    // included.
    panel_ = panel;
    HangerState target = HangerState::BLINKING;
    const char* trigger = "Blink";
    const char* other = "Idle";
    if (panel) {
        if (isTouchOver && shelf_ && shelf_->CheckAllCorrect()) {
            panel->IsAvailable = false;
            return;
        }
        target = HangerState::IDLE;
        trigger = "Idle";
        other = "Blink";
    }
    if (state_ == target)
        return;
    state_ = target;
    if (anim_) {
        // Clears an unused opposite trigger, so a quick on and off leaves only the latest one
        // pending.
        anim_->ResetTrigger(other);
        anim_->SetTrigger(trigger);
    }
}

void InteractableTextHanger::DisableHanger() {
    if (anim_)
        anim_->SetTrigger("Fade-out");
    if (panel_)
        panel_->DisablePanel();
}

}  // namespace game
