/*
 * Declares a button that opens one guide by its index and accepts presses again each time it is
 * enabled.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/menu/PressReleaseButton.h"

namespace game {

class HowToPanel;
class MainMenuManager;

// One guide section of the how-to panel.
class SectionButton : public PressReleaseButton {
public:
    engine::Ref<engine::Animator> buttonAnim;
    engine::Ref<MainMenuManager> mainMenuManager;
    engine::Ref<HowToPanel> howToPanel;
    // Handed to ShowGuide; it is not listed in Reflect, so it stays 0 unless code sets it.
    int index = 0;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override { isInteractive = true; }
    void OnPressed() override { Fire("Pressed"); }
    void OnReleased(bool inside) override;

private:
    void Fire(const char* trigger);
};

}  // namespace game
