/*
 * Declares a panel with two levels, a row of content buttons and one stage list per content. The
 * public calls start the private coroutines that move between the levels.
 */
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "game/menu/MainMenuPanel.h"

namespace game {

class ContentSelectionButton;
class MainPanelButton;
class StageSelectionList;

// "Play Panel": first the two contents (story, extra), then the chosen content's stage list.
class PlayPanel : public MainMenuPanel {
public:
    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<ContentSelectionButton>> contentSelButtonList;
    std::vector<engine::Ref<StageSelectionList>> stageSelListList;
    // Seconds between neighbouring buttons, used both when the row opens and when it closes.
    float buttonAnimationGap = 0.125f;
    engine::Ref<MainPanelButton> mainButton;
    engine::Ref<MainPanelButton> backButton;
    // Index of the stage list opened last; OpenContentSelection(false) closes that one.
    int curSelListIndex = 0;

    void SetStageStatusOfAllLists();
    void OpenContentSelection(bool onEnable);
    // Lets each content button refresh its own state, whereas SetContentButtonsInteractive forces
    // one value on the whole row.
    void SetButtonsInteractive();
    void OpenStageSelectionList(int index);
    engine::Coroutine OpenMainPanelCoroutine() override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Coroutine OpenContentSelectionCoroutine(bool onEnable);
    engine::Coroutine OpenStageSelectionListCoroutine(int index);
    void SetContentButtonsInteractive(bool interactive);
};

}  // namespace game
