/*
 * Drives a scoreboard button through its idle, pressed, selected and disabled looks.
 * SetScoreButtonStatus supplies the cleared flag and the score, OnEnable turns the flag into
 * colour and input, and a release over the button opens the score pop-up. CloseScorePanel undoes
 * that selection.
 */
#include "game/menu/StageScoreButton.h"

#include "engine/core/GameObject.h"
#include "game/common/FrameRateRequests.h"
#include "game/common/SceneObjects.h"
#include "game/menu/LeaderboardPanel.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuSteps.h"

namespace game {

// Reflect does not pass on these two references, so they are looked up by name unless already set.
void StageScoreButton::Start() {
    FindIfUnset(mainMenuManager, MainMenuManager::OBJECT_NAME);
    FindIfUnset(leaderboardPanel, "Leaderboard Panel");
}

void StageScoreButton::Paint(const std::shared_ptr<engine::Sprite>& sprite, engine::Color imageColor,
                             engine::Color textColor) {
    if (image) {
        // A null sprite keeps the current one, which lets a press change the colours alone.
        if (sprite)
            image->SetSprite(sprite);
        image->SetColor(imageColor);
    }
    if (stageNumText)
        stageNumText->SetColor(textColor);
}

// The cleared flag is applied here, so a status set while the button is already enabled does not
// repaint it or change its input until the next enable.
void StageScoreButton::OnEnable() {
    isInteractive = isCleared;
    const engine::Color c = isCleared ? idleColor : disabledColor;
    Paint(offSprite, c, c);
}

void StageScoreButton::SetScoreButtonStatus(bool cleared, const std::string& scoreString) {
    isCleared = cleared;
    if (scoreText)
        scoreText->SetText(scoreString);
}

void StageScoreButton::OnPressed() {
    Paint(nullptr, pressedColor, pressedColor);
}

void StageScoreButton::OnReleased(bool inside) {
    if (!inside) {
        Paint(offSprite, idleColor, idleColor);
        return;
    }
    // The panel learns which button is selected before the pop-up is shown.
    if (leaderboardPanel)
        leaderboardPanel->curScoreButton = this;
    Paint(onSprite, selectedColor, selectedTextColor);
    menu::SetShown(scorePanel, true);
    FrameRateRaise::For(FramerateMode::SMOOTH, 1.0f);
    if (mainMenuManager)
        mainMenuManager->PlayUISelectionSound();
}

void StageScoreButton::CloseScorePanel() {
    // Returns to the idle look, not the disabled one, as only a cleared stage's button takes the
    // click that opens the pop-up.
    Paint(offSprite, idleColor, idleColor);
    menu::SetShown(scorePanel, false);
}

void StageScoreButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("stageNum", stageNum);
    v("onSprite", onSprite);
    v("offSprite", offSprite);
    v("idleColor", idleColor);
    v("pressedColor", pressedColor);
    v("selectedColor", selectedColor);
    v("disabledColor", disabledColor);
    v("selectedTextColor", selectedTextColor);
    v("image", image);
    v("scorePanel", scorePanel);
    v("stageNumText", stageNumText);
    v("scoreText", scoreText);
}

}  // namespace game
