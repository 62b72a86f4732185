/*
 * Runs the how-to panel, which moves between a row of section buttons and the guide of the chosen
 * section. Enabling it reveals the buttons one after another; ShowGuide then locks them, connects
 * the shared navigation buttons to one guide and plays the change to the content view.
 * ShowSectionSelection is the way back and unlocks the sections. The animated steps are framed by
 * a request for a smooth frame rate and one for the optimized rate.
 */
#include "game/menu/HowToPanel.h"

#include "engine/core/GameObject.h"
#include "game/menu/GuidePanel.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/SectionButton.h"

namespace game {

void HowToPanel::Awake() {
    FindMenuObjects();
    for (size_t i = 0; i < buttonList.size(); ++i) {
        if (!buttonList[i])
            continue;
        // The index is the slot in the list, and empty slots keep their number: with slot 1 empty,
        // the button in slot 2 still gets index 2.
        buttonList[i]->index = static_cast<int>(i);
        menu::SetShown(buttonList[i]->gameObject(), false);
    }
}

void HowToPanel::OnEnable() {
    if (mainMenuManager)
        mainMenuManager->PauseRandomGlitch();
    StartCoroutine(OpenSectionButtons());
}

engine::Coroutine HowToPanel::OpenSectionButtons() {
    menu::RequestSmooth();
    for (SectionButton* button : buttonList) {
        // The wait comes before each button, the first included, and an empty slot costs a gap
        // too. With a gap of 0.1 seconds, the third button appears after about 0.3 seconds.
        co_await engine::WaitForSeconds(buttonAnimationGap);
        if (button)
            menu::SetShown(button->gameObject(), true);
    }
    menu::RequestOptimized(2.0f);
}

void HowToPanel::SetButtonsInteractive(bool interactive) {
    for (SectionButton* button : buttonList)
        if (button)
            button->isInteractive = interactive;
}

void HowToPanel::ShowGuide(int index) {
    // Keeps another section from being chosen while a guide is open; ShowSectionSelection lifts
    // this.
    SetButtonsInteractive(false);
    // The chosen guide is hidden as well, so showing it below enables it afresh and its OnEnable
    // returns it to the first page.
    for (GuidePanel* guide : contentList)
        if (guide)
            menu::SetShown(guide->gameObject(), false);
    // An index outside the list gives no guide, and the navigation buttons are then left without
    // listeners.
    GuidePanel* guide = index >= 0 && index < static_cast<int>(contentList.size())
                            ? contentList[static_cast<size_t>(index)].get()
                            : nullptr;
    // The same four buttons serve every guide. Without this step a click would also reach the
    // guides opened earlier, and opening one guide twice would turn two pages per click.
    for (engine::Button* button : {prevButton.get(), nextButton.get(), doneButton.get(), backButton.get()})
        if (button)
            button->onClick.RemoveAllListeners();
    if (guide) {
        // The listeners hold this reference and test it at each click, since they stay on the
        // buttons until the next ShowGuide.
        engine::Ref<GuidePanel> g(guide);
        if (prevButton)
            prevButton->onClick.AddListener([g] {
                if (g)
                    g->OnPrevButtonClicked();
            });
        if (nextButton)
            nextButton->onClick.AddListener([g] {
                if (g)
                    g->OnNextButtonClicked();
            });
        if (doneButton)
            doneButton->onClick.AddListener([g] {
                if (g)
                    g->OnDoneButtonClicked();
            });
        // Back leaves the guide by the same route as done, from whatever page is showing.
        if (backButton)
            backButton->onClick.AddListener([g] {
                if (g)
                    g->OnDoneButtonClicked();
            });
        menu::SetShown(guide->gameObject(), true);
    }
    menu::RequestSmooth();
    menu::Fire(anim, "Content");
    menu::RequestOptimized(2.0f);
}

void HowToPanel::ShowSectionSelection() {
    SetButtonsInteractive(true);
    menu::RequestSmooth();
    menu::Fire(anim, "Section Selection");
    menu::RequestOptimized(2.0f);
}

engine::Coroutine HowToPanel::OpenMainPanelCoroutine() {
    menu::RequestSmooth();
    // Locks the sections first, so none can be opened while the row is closing.
    SetButtonsInteractive(false);
    co_await CloseRowAndReturn(RowOf(buttonList), buttonAnimationGap, openMainDelay * 0.5f);
}

void HowToPanel::Reflect(engine::FieldVisitor& v) {
    MainMenuPanel::Reflect(v);
    v("anim", anim);
    v("buttonList", buttonList);
    v("contentList", contentList);
    v("buttonAnimationGap", buttonAnimationGap);
    v("prevButton", prevButton);
    v("nextButton", nextButton);
    v("doneButton", doneButton);
    v("backButton", backButton);
}

}  // namespace game
