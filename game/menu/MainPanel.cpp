/*
 * Shows the main menu's buttons one after another and, once one is pressed, closes them and opens
 * the sub-panel of the same index. Activation drives the opening: OnEnable starts OpenButtons, and
 * a sub-panel brings the menu back by activating this object again. Closing ends in HideAll and
 * deactivation, so that the next opening starts with the row hidden. canAnimate lets a close stop
 * an opening still in progress from showing more main buttons.
 */
#include "game/menu/MainPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/common/FrameRateRequests.h"
#include "game/common/Preferences.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MainMenuPanel.h"
#include "game/menu/MainPanelButton.h"
#include "game/menu/MenuSteps.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

namespace {
using menu::SetShown;

engine::GameObject* ObjectOf(engine::Animator* anim) {
    return anim ? anim->gameObject() : nullptr;
}
}  // namespace

void MainPanel::Awake() {
    HideAll();
}

void MainPanel::HideAll() {
    SetShown(ObjectOf(logoAnim), false);
    for (MainPanelButton* button : buttonList)
        if (button)
            SetShown(button->gameObject(), false);
    SetShown(ObjectOf(achvButtonAnim), false);
    SetShown(ObjectOf(langButtonAnim), false);
}

void MainPanel::OnEnable() {
    // OpenButtons reads canAnimate only after two waits, so it sees the true set on the next line,
    // not the false left by CloseButtons.
    StartCoroutine(OpenButtons());
    canAnimate = true;
    UpdateIndicators();
}

engine::Coroutine MainPanel::OpenButtons() {
    const float g = buttonOpeningGap;
    FrameRateRaise opening(FramerateMode::SMOOTH);
    co_await engine::WaitForSeconds(g);
    SetShown(ObjectOf(logoAnim), true);
    co_await engine::WaitForSeconds(g * 0.5f);
    for (MainPanelButton* button : buttonList) {
        if (canAnimate && button)
            SetShown(button->gameObject(), true);
        co_await engine::WaitForSeconds(g);
    }
    SetSmallButtonsInteractable(true);
    SetShown(ObjectOf(achvButtonAnim), true);
    co_await engine::WaitForSeconds(g * 0.5f);
    SetShown(ObjectOf(langButtonAnim), true);
    co_await engine::WaitForSeconds(g * 0.5f);
    opening.Lower();
}

void MainPanel::SetSmallButtonsInteractable(bool interactable) {
    for (engine::Animator* anim : {achvButtonAnim.get(), langButtonAnim.get()})
        if (anim)
            menu::SetInteractable(anim->GetComponent<engine::Selectable>(), interactable);
}

void MainPanel::CloseButtons(int index) {
    canAnimate = false;
    SetShown(lboardUpdateIndicator1, false);
    SetShown(playPanelUpdateIndicator, false);
    for (MainPanelButton* button : buttonList)
        if (button)
            button->isInteractive = false;
    SetSmallButtonsInteractable(false);
    StartCoroutine(CloseButtonsCoroutine(index));
}

engine::Coroutine MainPanel::CloseButtonsCoroutine(int index) {
    const float k = buttonClosingGap;
    FrameRateRaise closing(FramerateMode::SMOOTH);
    menu::Fire(logoAnim, "Close");
    for (size_t i = 0; i < buttonList.size(); ++i) {
        // The pressed button has already fired "Clicked", so it gets neither "Close" nor a wait.
        // With four buttons, a gap of 0.25 and index 1, the waits add up to 0.75 + 0.25 + 1.5, and
        // the sub-panel appears after 2.5 s.
        if (static_cast<int>(i) == index)
            continue;
        co_await engine::WaitForSeconds(k);
        if (buttonList[i])
            menu::Fire(buttonList[i]->buttonAnim, "Close");
    }
    co_await engine::WaitForSeconds(k * 0.5f);
    menu::Fire(achvButtonAnim, "Close");
    co_await engine::WaitForSeconds(k * 0.5f);
    menu::Fire(langButtonAnim, "Close");
    co_await engine::WaitForSeconds(k * 6.0f);
    closing.Lower();
    // The order must match the buttons' index values, 0 to 3; any other index closes the menu
    // without opening a panel.
    MainMenuPanel* panels[] = {leaderboardPanel, playPanel, howToPanel, settingsPanel};
    if (index >= 0 && index < 4 && panels[index])
        SetShown(panels[index]->gameObject(), true);
    if (index == 0 && prefs::LBOARD_UPDATE_CHECKED_1.Get() == 0)
        prefs::LBOARD_UPDATE_CHECKED_1.Set(1);
    if (index == 1 && prefs::PLAY_PANEL_UPDATE_CHECKED.Get() == 0)
        prefs::PLAY_PANEL_UPDATE_CHECKED.Set(1);
    HideAll();
    SetShown(gameObject(), false);
}

// A flag at 1 means the panel has been visited since its marker was due. The 0 written here is
// what a visit looks for: CloseButtonsCoroutine turns a stored 0 into 1 and leaves other values
// alone.
void MainPanel::UpdateIndicators() {
    if (prefs::IS_KAV_ALL_CLEARED.Get() != 1)
        return;
    if (prefs::LBOARD_UPDATE_CHECKED_1.Get() != 1) {
        SetShown(lboardUpdateIndicator1, true);
        prefs::LBOARD_UPDATE_CHECKED_1.Set(0);
    }
    if (prefs::PLAY_PANEL_UPDATE_CHECKED.Get() != 1) {
        // With IS_RQ_ALL_CLEARED at 1 the marker is not shown, but the flag still goes to 0, so
        // the next visit settles it at 1.
        if (prefs::IS_RQ_ALL_CLEARED.Get() != 1)
            SetShown(playPanelUpdateIndicator, true);
        prefs::PLAY_PANEL_UPDATE_CHECKED.Set(0);
    }
}

void MainPanel::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("logoAnim", logoAnim);
    v("achvButtonAnim", achvButtonAnim);
    v("langButtonAnim", langButtonAnim);
    v("buttonList", buttonList);
    v("buttonOpeningGap", buttonOpeningGap);
    v("buttonClosingGap", buttonClosingGap);
    v("leaderboardPanel", leaderboardPanel);
    v("playPanel", playPanel);
    v("howToPanel", howToPanel);
    v("settingsPanel", settingsPanel);
    v("lboardUpdateIndicator1", lboardUpdateIndicator1);
    v("playPanelUpdateIndicator", playPanelUpdateIndicator);
    v("mainMenuManager", mainMenuManager);
}

}  // namespace game
