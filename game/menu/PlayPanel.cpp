/*
 * Moves the play panel between two views, the choice of contents and one stage list, and closes it
 * toward the main panel. Opening a list stores its index in curSelListIndex, and the way back uses
 * that index to close the list before the content buttons return. The random glitch paused in
 * OnEnable resumes when OpenMainPanelCoroutine reaches ReturnToMainPanel through CloseRow.
 */
#include "game/menu/PlayPanel.h"

#include "engine/core/GameObject.h"
#include "game/menu/ContentSelectionButton.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MainPanelButton.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/StageSelectionList.h"

namespace game {

namespace {
using menu::SetShown;
// Seconds allowed for a stage list to close. The list's closing is started but not awaited, so a
// longer closing animation needs a larger value here or the content buttons would appear over it.
constexpr float LIST_CLOSING_TIME = 1.2f;
}  // namespace

void PlayPanel::Awake() {
    FindMenuObjects();
    // Content buttons and stage lists are paired by position: one index later selects both the
    // clicked button and the list to show. An empty entry is skipped without shifting the rest, so
    // entry 2 keeps index 2 even when entry 1 is empty.
    for (size_t i = 0; i < contentSelButtonList.size(); ++i) {
        if (!contentSelButtonList[i])
            continue;
        contentSelButtonList[i]->SetIndex(static_cast<int>(i));
        SetShown(contentSelButtonList[i]->gameObject(), false);
    }
    for (size_t i = 0; i < stageSelListList.size(); ++i) {
        if (!stageSelListList[i])
            continue;
        stageSelListList[i]->SetIndex(static_cast<int>(i));
        stageSelListList[i]->SetPlayPanel(this);
        stageSelListList[i]->SetStageStatusAll();
    }
}

void PlayPanel::OnEnable() {
    for (StageSelectionList* list : stageSelListList)
        if (list)
            SetShown(list->gameObject(), false);
    if (mainMenuManager)
        mainMenuManager->PauseRandomGlitch();
    OpenContentSelection(true);
}

void PlayPanel::SetStageStatusOfAllLists() {
    for (StageSelectionList* list : stageSelListList)
        if (list)
            list->SetStageStatusAll();
}

void PlayPanel::SetContentButtonsInteractive(bool interactive) {
    for (ContentSelectionButton* button : contentSelButtonList)
        if (button)
            button->SetIsInteractive(interactive);
}

void PlayPanel::SetButtonsInteractive() {
    for (ContentSelectionButton* button : contentSelButtonList)
        if (button)
            button->RefreshInteractive();
}

void PlayPanel::OpenContentSelection(bool onEnable) {
    StartCoroutine(OpenContentSelectionCoroutine(onEnable));
}

engine::Coroutine PlayPanel::OpenContentSelectionCoroutine(bool onEnable) {
    // Opening a list forces every content button non-interactive; here each button works out its
    // own state again instead of being set to true.
    SetButtonsInteractive();
    if (backButton)
        backButton->isInteractive = false;
    FrameRateRaise opening(FramerateMode::SMOOTH);
    if (!onEnable) {
        if (curSelListIndex >= 0 && curSelListIndex < static_cast<int>(stageSelListList.size()) &&
            stageSelListList[static_cast<size_t>(curSelListIndex)])
            stageSelListList[static_cast<size_t>(curSelListIndex)]->CloseCurrentStageSelectionList();
        co_await engine::WaitForSeconds(LIST_CLOSING_TIME);
        if (backButton)
            SetShown(backButton->gameObject(), false);
    }
    // The first button shows at once and the wait follows each one, so with three entries the main
    // button appears three gaps after the first. The row must be hidden beforehand for this to be
    // visible, which Awake, CloseRow and OpenStageSelectionListCoroutine see to.
    for (ContentSelectionButton* button : contentSelButtonList) {
        if (button)
            SetShown(button->gameObject(), true);
        co_await engine::WaitForSeconds(buttonAnimationGap);
    }
    if (mainButton)
        SetShown(mainButton->gameObject(), true);
    opening.Lower(OPENED_REST_DELAY);
}

void PlayPanel::OpenStageSelectionList(int index) {
    StartCoroutine(OpenStageSelectionListCoroutine(index));
}

engine::Coroutine PlayPanel::OpenStageSelectionListCoroutine(int index) {
    curSelListIndex = index;
    FrameRateRaise opening(FramerateMode::SMOOTH);
    SetContentButtonsInteractive(false);
    // The chosen button fires "Clicked" in its turn, not first: index 2 fires after three gaps.
    // Empty entries still take their gap, so the list appears after one gap per entry plus
    // openMainDelay.
    for (size_t i = 0; i < contentSelButtonList.size(); ++i) {
        co_await engine::WaitForSeconds(buttonAnimationGap);
        if (contentSelButtonList[i])
            menu::Fire(contentSelButtonList[i]->buttonAnim,
                       static_cast<int>(i) == index ? "Clicked" : "Close");
    }
    if (mainButton) {
        // Nothing here sets this back to true; hiding the button below and showing it again later
        // does, through its OnEnable.
        mainButton->isInteractive = false;
        menu::Fire(mainButton->buttonAnim, "Clicked");
    }
    co_await engine::WaitForSeconds(openMainDelay);
    if (mainButton)
        SetShown(mainButton->gameObject(), false);
    for (ContentSelectionButton* button : contentSelButtonList)
        if (button)
            SetShown(button->gameObject(), false);
    // Hiding every list before showing the chosen one keeps two lists from being visible together.
    // An index out of range leaves them all hidden, with the back button still shown.
    for (StageSelectionList* list : stageSelListList)
        if (list)
            SetShown(list->gameObject(), false);
    if (index >= 0 && index < static_cast<int>(stageSelListList.size()) &&
        stageSelListList[static_cast<size_t>(index)])
        SetShown(stageSelListList[static_cast<size_t>(index)]->gameObject(), true);
    if (backButton)
        SetShown(backButton->gameObject(), true);
    opening.Lower(OPENED_REST_DELAY);
}

// The content buttons stop taking input before the row starts to close. openMainDelay is the hold
// after the last "Close", before the buttons are hidden and the main panel returns.
engine::Coroutine PlayPanel::OpenMainPanelCoroutine() {
    SetContentButtonsInteractive(false);
    co_await CloseRow(RowOf(contentSelButtonList), buttonAnimationGap, openMainDelay);
}

void PlayPanel::Reflect(engine::FieldVisitor& v) {
    MainMenuPanel::Reflect(v);
    v("anim", anim);
    v("contentSelButtonList", contentSelButtonList);
    v("stageSelListList", stageSelListList);
    v("buttonAnimationGap", buttonAnimationGap);
    v("mainButton", mainButton);
    v("backButton", backButton);
    v("curSelListIndex", curSelListIndex);
}

}  // namespace game
