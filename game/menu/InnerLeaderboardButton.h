/*
 * Declares the button that leads from the saved scores to the online boards. LeaderboardPanel
 * tells it through SetGameStatus whether the story counts as cleared, turns it on or off as the
 * faces change or the panel closes, and has its warning closed on the next press.
 * InnerLeaderboardPanel calls back through OnLboardScrollviewUpdated after drawing the second of
 * two answers.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/PressReleaseButton.h"
#include "game/scores/LeaderboardType.h"
#include "game/services/GameServices.h"

namespace game {

class InnerLeaderboardPanel;
class LeaderboardPanel;
class MainMenuManager;

enum class LoadingLboardState { IDLE = 0, FAILED = 1 };

// Opens the two online leaderboards once the story is cleared; before that, a warning.
class InnerLeaderboardButton : public PressReleaseButton {
public:
    engine::Ref<engine::GameObject> warningPanel;
    engine::Ref<InnerLeaderboardPanel> innerLboardPanel;
    engine::Ref<LeaderboardPanel> leaderboardPanel;
    LoadingLboardState loadingLboardState = LoadingLboardState::IDLE;
    bool isAllCleared = false;
    engine::Ref<MainMenuManager> mainMenuManager;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    engine::Color idleColor = engine::Color::white();
    engine::Color pressedColor{0.7f, 0.7f, 0.7f, 1.0f};
    engine::Color disabledColor{0.4f, 0.4f, 0.4f, 1.0f};
    engine::Ref<engine::GameObject> lboardUpdateIndicator2;
    bool superTestMode = false;

    // allCleared also arrives as true in the panel's test mode, and an ending stage not yet
    // cleared does not turn it false.
    void SetGameStatus(LeaderboardPanel* panel, bool allCleared);
    void SetInteractive(bool interactive);
    void CloseWarningPanel();
    void OnAuthenticated(bool authenticated, bool prevAuthenticated);
    void OnLeaderboardLoaded(LeaderboardType type, const ScorePage& data);
    // Reports a drawn pair of boards, not a single one.
    void OnLboardScrollviewUpdated(bool success);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnPressed() override;
    void OnReleased(bool inside) override;

private:
    void Paint(engine::Color c);
    // Answers of an attempt that has already failed, or of an earlier attempt, are dropped.
    int attempt_ = 0;
};

}  // namespace game
