#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class InteractablePanel;
class InteractableTextShelf;

enum class HangerState { BLINKING = 0, IDLE = 1 };

// One slot of a shelf: blinks while empty, rests while a word sits on it.
class InteractableTextHanger : public engine::Behaviour {
public:
    static constexpr const char* TAG = "HANGER";

    int Index = 0;

    // A drop (isTouchOver) onto the last empty hanger runs the shelf's check.
    void SetPanel(InteractablePanel* panel, bool isTouchOver);
    bool CheckPanelEmpty() const { return !panel_; }
    InteractablePanel* panel() const { return panel_; }
    HangerState state() const { return state_; }
    void DisableHanger();

protected:
    void Start() override;

private:
    engine::Ref<InteractablePanel> panel_;
    engine::Ref<InteractableTextShelf> shelf_;
    engine::Ref<engine::Animator> anim_;
    HangerState state_ = HangerState::BLINKING;
};

}  // namespace game
