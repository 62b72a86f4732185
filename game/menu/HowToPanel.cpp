/*
 * Opens a row of section buttons and swaps between that row and the guide picked from it. The
 * guides share one set of navigation buttons, which ShowGuide binds anew to the chosen guide each
 * time. Finishing a guide leads back through ShowSectionSelection, which makes the section buttons
 * usable again.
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
        // Numbers the buttons by their place in the list; gaps are skipped but still use up a
        // number.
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
    co_await OpenRow(RowOf(buttonList), buttonAnimationGap);
}

void HowToPanel::SetButtonsInteractive(bool interactive) {
    for (SectionButton* button : buttonList)
        if (button)
            button->isInteractive = interactive;
}

void HowToPanel::ShowGuide(int index) {
    SetButtonsInteractive(false);
    // Hiding all guides, the chosen one included, means that showing it below enables it afresh,
    // and GuidePanel then starts at its first page.
    for (GuidePanel* guide : contentList)
        if (guide)
            menu::SetShown(guide->gameObject(), false);
    GuidePanel* guide = index >= 0 && index < static_cast<int>(contentList.size())
                            ? contentList[static_cast<size_t>(index)].get()
                            : nullptr;
    // Without this, a click would also turn the pages of guides opened earlier, as listeners add
    // up.
    for (engine::Button* button : {prevButton.get(), nextButton.get(), doneButton.get(), backButton.get()})
        if (button)
            button->onClick.RemoveAllListeners();
    if (guide) {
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
        // Back shares the done handler, so leaving early takes the same path as finishing.
        if (backButton)
            backButton->onClick.AddListener([g] {
                if (g)
                    g->OnDoneButtonClicked();
            });
        menu::SetShown(guide->gameObject(), true);
    }
    menu::Fire(anim, "Content");
    FrameRateRaise::For(FramerateMode::SMOOTH, OPENED_REST_DELAY);
}

// Does not hide the guide; the next ShowGuide does that.
void HowToPanel::ShowSectionSelection() {
    SetButtonsInteractive(true);
    menu::Fire(anim, "Section Selection");
    FrameRateRaise::For(FramerateMode::SMOOTH, OPENED_REST_DELAY);
}

engine::Coroutine HowToPanel::OpenMainPanelCoroutine() {
    SetButtonsInteractive(false);
    // Waits for the row to close, giving it half of openMainDelay.
    co_await CloseRow(RowOf(buttonList), buttonAnimationGap, openMainDelay * 0.5f);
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
