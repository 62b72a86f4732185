/*
 * A press-and-release button that opens the scoreboard. A press only changes the colours; the
 * panel and the sound wait for a release over the button.
 */
#include "game/menu/ScoreboardButton.h"

#include "engine/core/GameObject.h"
#include "game/common/SceneObjects.h"
#include "game/menu/LeaderboardPanel.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuSteps.h"

namespace game {

void ScoreboardButton::Start() {
    FindIfUnset(mainMenuManager, MainMenuManager::OBJECT_NAME);
    FindIfUnset(leaderboardPanel, "Leaderboard Panel");
}

void ScoreboardButton::Paint(engine::Color c) {
    if (image)
        image->SetColor(c);
    if (text)
        text->SetColor(c);
}

// Starting from the idle colour on each enable clears a pressed look left from before the button
// was disabled.
void ScoreboardButton::OnEnable() {
    Paint(idleColor);
}

void ScoreboardButton::OnPressed() {
    Paint(pressedColor);
}

void ScoreboardButton::OnReleased(bool inside) {
    // The idle colour returns before the test, so a release off the button also ends the pressed
    // look.
    Paint(idleColor);
    if (inside)
        OnButtonClicked();
}

void ScoreboardButton::OnButtonClicked() {
    if (leaderboardPanel)
        leaderboardPanel->ShowScoreboard();
    if (mainMenuManager)
        mainMenuManager->PlayUIPositiveSound();
}

void ScoreboardButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("image", image);
    v("text", text);
    v("idleColor", idleColor);
    v("pressedColor", pressedColor);
    v("isInteractive", isInteractive);
}

}  // namespace game
