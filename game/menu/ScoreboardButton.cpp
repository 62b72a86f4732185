#include "game/menu/ScoreboardButton.h"

#include "engine/core/GameObject.h"
#include "game/menu/LeaderboardPanel.h"
#include "game/menu/MainMenuManager.h"

namespace game {

void ScoreboardButton::Start() {
    if (!mainMenuManager)
        if (auto* go = engine::GameObject::Find(MainMenuManager::OBJECT_NAME))
            mainMenuManager = go->GetComponent<MainMenuManager>();
    if (!leaderboardPanel)
        if (auto* go = engine::GameObject::Find("Leaderboard Panel"))
            leaderboardPanel = go->GetComponent<LeaderboardPanel>();
}

void ScoreboardButton::Paint(engine::Color c) {
    if (image)
        image->SetColor(c);
    if (text)
        text->SetColor(c);
}

void ScoreboardButton::OnEnable() {
    Paint(idleColor);
}

void ScoreboardButton::OnPressed() {
    Paint(pressedColor);
}

void ScoreboardButton::OnReleased(bool inside) {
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
