/*
 * Reveals rows of options one after another and closes them in reverse. Awake gathers the seven
 * lists into UIListArray, which the other steps walk, and hides the rows for OpenUIs to reveal.
 * Closing takes input away first, then plays the animations, and hides the rows only at the end.
 */
#include "game/menu/SettingsPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/menu/MenuSteps.h"

namespace game {

void SettingsPanel::Awake() {
    FindMenuObjects();
    // These point at the member lists themselves, so later changes to a list are seen here, and
    // the pointers hold only as long as this object stays in place.
    UIListArray = {&UIList1, &UIList2, &UIList3, &UIList4, &UIList5, &UIList6, &UIList7};
    HideRows();
}

void SettingsPanel::HideRows() {
    for (auto* row : UIListArray)
        for (engine::GameObject* go : *row) menu::SetShown(go, false);
}

engine::Coroutine SettingsPanel::OpenUIs() {
    FrameRateRaise opening(FramerateMode::SMOOTH);
    for (auto* row : UIListArray) {
        for (engine::GameObject* go : *row) {
            if (!go)
                continue;
            menu::SetShown(go, true);
            // Closing turns the sliders off, so each opening has to turn them on again.
            if (auto* slider = go->GetComponent<engine::Slider>())
                slider->SetInteractable(true);
        }
        co_await engine::WaitForSeconds(UIOpeningGap);
    }
    opening.Lower(OPENED_REST_DELAY);
}

engine::Coroutine SettingsPanel::OpenMainPanelCoroutine() {
    BeginClosing();
    // All rows lose their input before the first one animates, so no option can be changed while
    // the panel closes.
    for (auto* row : UIListArray) {
        for (engine::GameObject* go : *row) {
            if (!go)
                continue;
            if (auto* slider = go->GetComponent<engine::Slider>())
                slider->SetInteractable(false);
            else if (auto* button = go->GetComponent<engine::Button>())
                button->SetInteractable(false);
        }
    }
    for (auto row = UIListArray.rbegin(); row != UIListArray.rend(); ++row) {
        for (engine::GameObject* go : **row)
            if (go)
                menu::Fire(go->GetComponent<engine::Animator>(), "Close");
        co_await engine::WaitForSeconds(UIClosingGap);
    }
    // The first row is the last to start closing. With a gap of 0.1 it gets 0.1 + 0.15 = 0.25
    // seconds to play before the rows are hidden.
    co_await engine::WaitForSeconds(UIClosingGap * 1.5f);
    HideRows();
    ReturnToMainPanel(false);
}

void SettingsPanel::Reflect(engine::FieldVisitor& v) {
    MainMenuPanel::Reflect(v);
    v("UIOpeningGap", UIOpeningGap);
    v("UIClosingGap", UIClosingGap);
    v("UIList1", UIList1);
    v("UIList2", UIList2);
    v("UIList3", UIList3);
    v("UIList4", UIList4);
    v("UIList5", UIList5);
    v("UIList6", UIList6);
    v("UIList7", UIList7);
}

}  // namespace game
