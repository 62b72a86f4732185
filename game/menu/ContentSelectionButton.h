#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/PressReleaseButton.h"

namespace game {

class MainMenuManager;
class PlayPanel;

// One content of the play panel: the story (index 0) or the extra content (1), which stays locked
// until the story is all cleared.
class ContentSelectionButton : public PressReleaseButton {
public:
    static constexpr int STORY = 0;
    static constexpr int EXTRA = 1;

    engine::Ref<MainMenuManager> mainMenuManager;
    engine::Ref<PlayPanel> playPanel;
    engine::Ref<engine::Animator> buttonAnim;
    bool testMode = false;
    engine::Ref<engine::Image> outlineImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> completionRate;
    engine::Ref<engine::Text> completionRateText;
    engine::Color idleTitleColor = engine::Color::white();
    engine::Color idleInfoColor = engine::Color::white();
    engine::Color idleCompletionRateColor = engine::Color::white();
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    int index = -1;

    void SetIndex(int newIndex) { index = newIndex; }
    void SetIsInteractive(bool newIsInteractive);
    // The state a button takes when it shows: the story always open, the extra once it is earned.
    void RefreshInteractive();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnPressed() override;
    void OnPressedWhileNotInteractive() override;
    void OnReleased(bool inside) override;
};

}  // namespace game
