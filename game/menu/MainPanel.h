#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class MainMenuManager;
class MainMenuPanel;
class MainPanelButton;

// "Main Panel": the logo, the four main buttons (leaderboard, play, how-to, settings) and the
// achievements and language buttons, shown one after another and closed before a sub-panel opens.
class MainPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> logoAnim;
    engine::Ref<engine::Animator> achvButtonAnim;
    engine::Ref<engine::Animator> langButtonAnim;
    std::vector<engine::Ref<MainPanelButton>> buttonList;
    float buttonOpeningGap = 0.25f;
    float buttonClosingGap = 0.25f;
    engine::Ref<MainMenuPanel> leaderboardPanel;
    engine::Ref<MainMenuPanel> playPanel;
    engine::Ref<MainMenuPanel> howToPanel;
    engine::Ref<MainMenuPanel> settingsPanel;
    engine::Ref<engine::GameObject> lboardUpdateIndicator1;
    engine::Ref<engine::GameObject> playPanelUpdateIndicator;
    engine::Ref<MainMenuManager> mainMenuManager;
    bool canAnimate = true;

    engine::Coroutine OpenButtons();
    void CloseButtons(int index);
    void UpdateIndicators();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Coroutine CloseButtonsCoroutine(int index);
    void SetSmallButtonsInteractable(bool interactable);
    void HideAll();
};

}  // namespace game
