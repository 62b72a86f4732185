/*
 * Turns a completed press into menu navigation, chosen by the button's index. A main button hands
 * its index to MainPanel::CloseButtons, a back button asks the sub-panel above it or the play
 * panel to go back. Each click clears isInteractive, and the next activation of the object sets it
 * again.
 */
#include "game/menu/MainPanelButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/SceneNames.h"
#include "game/common/SceneObjects.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MainMenuPanel.h"
#include "game/menu/MainPanel.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/PlayPanel.h"

namespace game {

namespace {
// Looks at the parent and then the grandparent, not at the button itself, and returns the nearest
// panel. A panel three levels up is not found, and the caller then starts no transition.
MainMenuPanel* PanelAbove(engine::Transform* t) {
    for (int up = 0; up < 2 && t; ++up) {
        t = t->parent();
        if (auto* panel = t ? t->gameObject()->GetComponent<MainMenuPanel>() : nullptr)
            return panel;
    }
    return nullptr;
}
}  // namespace

void MainPanelButton::Start() {
    if (!mainMenuManager)
        mainMenuManager = FindOn<MainMenuManager>(MAIN_MENU_MANAGER);
    if (index == BACK_TO_CONTENTS) {
        if (!playPanel)
            playPanel = FindOn<PlayPanel>("Play Panel");
    } else if (!mainPanel) {
        mainPanel = FindOn<MainPanel>(MAIN_PANEL);
    }
}

void MainPanelButton::OnEnable() {
    isInteractive = true;
}

void MainPanelButton::OnPressed() {
    menu::Fire(buttonAnim, "Pressed");
}

// Releasing outside the button cancels the press: the animation returns to "Normal" and nothing is
// opened.
void MainPanelButton::OnReleased(bool inside) {
    if (inside)
        OnButtonClicked();
    else
        menu::Fire(buttonAnim, "Normal");
}

void MainPanelButton::OnButtonClicked() {
    menu::Fire(buttonAnim, "Clicked");
    if (index == BACK_TO_MAIN) {
        if (mainMenuManager)
            mainMenuManager->PlayUINegativeSound();
        if (MainMenuPanel* panel = PanelAbove(transform()))
            panel->OpenMainPanel();
    } else if (index == BACK_TO_CONTENTS) {
        if (mainMenuManager)
            mainMenuManager->PlayUINegativeSound();
        if (playPanel)
            playPanel->OpenContentSelection(false);
    } else if (index >= 0) {
        if (mainMenuManager)
            mainMenuManager->PlayUIPositiveSound();
        // The index serves twice in CloseButtons: as the position in buttonList to leave out of
        // the "Close" row and as the number of the panel to open, so it must agree with both
        // orders.
        if (mainPanel)
            mainPanel->CloseButtons(index);
    }
    isInteractive = false;
}

void MainPanelButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("buttonAnim", buttonAnim);
    v("mainMenuManager", mainMenuManager);
    v("mainPanel", mainPanel);
    v("playPanel", playPanel);
    v("index", index);
    v("isInteractive", isInteractive);
}

}  // namespace game
