#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/menu/PressReleaseButton.h"

namespace game {

class MainMenuManager;
class MainPanel;
class PlayPanel;

// A main button (index 0-3 opens its sub-panel), a sub-panel's back button (-1) or the back
// button from a stage list to the content choice (-2).
class MainPanelButton : public PressReleaseButton {
public:
    static constexpr int BACK_TO_MAIN = -1;
    static constexpr int BACK_TO_CONTENTS = -2;

    engine::Ref<engine::Animator> buttonAnim;
    engine::Ref<MainMenuManager> mainMenuManager;
    engine::Ref<MainPanel> mainPanel;
    engine::Ref<PlayPanel> playPanel;
    int index = 0;

    void OnButtonClicked();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnPressed() override;
    void OnReleased(bool inside) override;
};

}  // namespace game
