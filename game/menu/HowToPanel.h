#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/menu/MainMenuPanel.h"

namespace game {

class GuidePanel;
class SectionButton;

// "HowTo Panel": the guide sections, each a paged guide sharing the previous, next, done and back
// buttons.
class HowToPanel : public MainMenuPanel {
public:
    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<SectionButton>> buttonList;
    std::vector<engine::Ref<GuidePanel>> contentList;
    float buttonAnimationGap = 0.125f;
    engine::Ref<engine::Button> prevButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> doneButton;
    engine::Ref<engine::Button> backButton;

    void ShowGuide(int index);
    void ShowSectionSelection();
    void SetButtonsInteractive(bool interactive);
    engine::Coroutine OpenSectionButtons();
    engine::Coroutine OpenMainPanelCoroutine() override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
