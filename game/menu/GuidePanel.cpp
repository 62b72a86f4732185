/*
 * Steps through a list of pages, showing one at a time and choosing the visible buttons from the
 * page number. Enabling the panel restarts it at the first page and, in a stage, tells ScreenTouch
 * that a guide is open. The done handler then takes one of two ways out: back to the stage through
 * ReturnToGame, or back to the section list of the how-to panel.
 */
#include "game/menu/GuidePanel.h"

#include "engine/core/GameObject.h"
#include "game/common/SceneNames.h"
#include "game/input/ScreenTouch.h"
#include "game/menu/HowToPanel.h"
#include "game/menu/MenuSteps.h"
#include "game/stage/HintManager.h"
#include "game/stage/StageManager.h"
#include "game/ui/Dialog.h"

namespace game {

namespace {
void PlayFromStart(engine::AudioSource* source) {
    if (source)
        source->Play();
}
}  // namespace

void GuidePanel::SetButtonsInteractable(bool interactable) {
    for (engine::Button* button : {prevButton.get(), nextButton.get(), doneButton.get(), backButton.get()})
        menu::SetInteractable(button, interactable);
}

void GuidePanel::OnEnable() {
    curPageNumber = 0;
    SetButtonsInteractable(true);
    if (isInGameGuide) {
        gameManager = engine::GameObject::Find(GAME_MANAGER);
        screenTouch = gameManager ? gameManager->GetComponent<ScreenTouch>() : nullptr;
        if (screenTouch)
            screenTouch->isGuideOpened = true;
    }
    // Hides every page, whichever was left showing, and forgets the current one; the step of 0
    // then opens page 0.
    for (engine::GameObject* page : panelList) menu::SetShown(page, false);
    curPage = nullptr;
    OpenPage(0);
}

void GuidePanel::OpenPage(int direction) {
    if (curPage)
        menu::SetShown(curPage, false);
    curPageNumber += direction;
    const int count = static_cast<int>(panelList.size());
    // A number outside the list gives no page instead of an invalid access.
    curPage = curPageNumber >= 0 && curPageNumber < count
                  ? panelList[static_cast<size_t>(curPageNumber)].get()
                  : nullptr;
    menu::SetShown(curPage, true);
    const bool first = curPageNumber == 0;
    // With three pages, page 0 shows next and back, page 1 shows previous, next and back, and page
    // 2 shows previous and done.
    const bool last = !first && count == curPageNumber + 1;
    if (prevButton)
        menu::SetShown(prevButton->gameObject(), !first);
    if (nextButton)
        menu::SetShown(nextButton->gameObject(), !last);
    if (doneButton)
        menu::SetShown(doneButton->gameObject(), last);
    if (backButton)
        menu::SetShown(backButton->gameObject(), !last);
}

void GuidePanel::OnPrevButtonClicked() {
    PlayFromStart(prevASRC);
    OpenPage(-1);
}

void GuidePanel::OnNextButtonClicked() {
    PlayFromStart(nextASRC);
    OpenPage(+1);
}

void GuidePanel::OnDoneButtonClicked() {
    PlayFromStart(doneASRC);
    // Stops a second click from running the way out twice; OnEnable makes the buttons usable
    // again.
    SetButtonsInteractable(false);
    if (isInGameGuide) {
        ReturnToGame();
    } else if (howToPanel) {
        howToPanel->ShowSectionSelection();
    }
}

void GuidePanel::ReturnToGame() {
    // The dialog gives the stage its touch and view back before the next hint's line takes touch.
    Dialog::Of(gameObject(), *this).Close();
    if (screenTouch)
        screenTouch->isGuideOpened = false;
    if (gameManager) {
        if (auto* stage = gameManager->GetComponent<StageManager>())
            stage->SetButtonInteractable(true);
        // Comes last, once the dialog is closed, the guide flag cleared and the stage's button
        // usable again.
        if (auto* hints = gameManager->GetComponent<HintManager>())
            hints->ShowNextHint();
    }
}

void GuidePanel::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("panelList", panelList);
    v("prevButton", prevButton);
    v("nextButton", nextButton);
    v("doneButton", doneButton);
    v("backButton", backButton);
    v("prevASRC", prevASRC);
    v("nextASRC", nextASRC);
    v("doneASRC", doneASRC);
    v("howToPanel", howToPanel);
    v("isInGameGuide", isInGameGuide);
    v.Method("OnPrevButtonClicked", [this] { OnPrevButtonClicked(); });
    v.Method("OnNextButtonClicked", [this] { OnNextButtonClicked(); });
    v.Method("OnDoneButtonClicked", [this] { OnDoneButtonClicked(); });
}

}  // namespace game
