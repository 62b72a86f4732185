/*
 * Gives sub-panels their staggered button rows and a common way back to the main panel. CloseRow
 * raises the frame rate through BeginClosing and ends in ReturnToMainPanel, which lowers it; a
 * panel with its own closing sequence has to make the same pair of calls. The raise is a member
 * because it spans those two calls.
 */
#include "game/menu/MainMenuPanel.h"

#include "engine/core/GameObject.h"
#include "game/common/SceneNames.h"
#include "game/common/SceneObjects.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MainPanel.h"
#include "game/menu/MenuSteps.h"

namespace game {

void MainMenuPanel::FindMenuObjects() {
    FindIfUnset(mainMenuManager, MainMenuManager::OBJECT_NAME);
    FindIfUnset(mainPanel, MAIN_PANEL);
}

// The row is taken by value so that the coroutine frame owns it across the waits; a reference to a
// temporary from RowOf could dangle after a suspension.
engine::Coroutine MainMenuPanel::OpenRow(std::vector<RowButton> row, float gap) {
    FrameRateRaise opening(FramerateMode::SMOOTH);
    for (const RowButton& button : row) {
        co_await engine::WaitForSeconds(gap);
        menu::SetShown(button.object, true);
    }
    opening.Lower(OPENED_REST_DELAY);
}

void MainMenuPanel::BeginClosing() {
    closingRate_.Raise(FramerateMode::SMOOTH);
}

engine::Coroutine MainMenuPanel::CloseRow(std::vector<RowButton> row, float gap, float hold) {
    BeginClosing();
    for (const RowButton& button : row) {
        co_await engine::WaitForSeconds(gap);
        menu::Fire(button.anim, "Close");
    }
    co_await engine::WaitForSeconds(hold);
    for (const RowButton& button : row) menu::SetShown(button.object, false);
    ReturnToMainPanel(true);
}

void MainMenuPanel::ReturnToMainPanel(bool resumeRandomGlitch) {
    closingRate_.Lower();
    if (resumeRandomGlitch && mainMenuManager)
        mainMenuManager->ResumeRandomGlitch();
    // Activating the main panel is enough to replay its opening, which its OnEnable starts.
    if (mainPanel)
        menu::SetShown(mainPanel->gameObject(), true);
    menu::SetShown(gameObject(), false);
}

void MainMenuPanel::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("mainMenuManager", mainMenuManager);
    v("mainPanel", mainPanel);
    v("openMainDelay", openMainDelay);
}

}  // namespace game
