/*
 * Declares a menu panel that switches between a local scoreboard and online boards. The item and
 * time totals are recomputed from saved records by InitializeScoreButtons, so they are results,
 * not settings; Reflect exposes the widgets, the delay and the test flag. Opening and closing run
 * as coroutines paced by scoreButtonDelay.
 */
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuPanel.h"

namespace game {

class InnerLeaderboardButton;
class InnerLeaderboardPanel;
class ScoreboardButton;
class StageScoreButton;
class StageScoreButtonHolder;

// "Leaderboard Panel": the scoreboard of the player's own results per story stage, and the two
// online leaderboards once the story is cleared.
class LeaderboardPanel : public MainMenuPanel {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> sboardText;
    engine::Ref<engine::GameObject> headerDayText;
    engine::Ref<engine::GameObject> headerStageText;
    engine::Ref<engine::GameObject> scoreMayNotEqualText;
    std::vector<engine::Ref<StageScoreButtonHolder>> scoreButtonHolderList;
    float scoreButtonDelay = 0.05f;
    engine::Ref<InnerLeaderboardPanel> innerLeaderboardPanel;
    engine::Ref<InnerLeaderboardButton> innerLboardButton;
    engine::Ref<ScoreboardButton> sboardButton;
    engine::Ref<engine::Text> totalScoreText;
    // ClosePanels closes this button's score panel and then clears the reference.
    engine::Ref<StageScoreButton> curScoreButton;
    bool isScoreboardOpened = true;
    // Read in OnDisable, so setting it delays the refresh until the panel is disabled.
    bool shouldUpdate = false;
    int fpUsedItemNum = 0;
    int bpUsedItemNum = 0;
    int totalItemNum = 0;
    float fpClearTime = 0.0f;
    float bpClearTime = 0.0f;
    // Treats the story as cleared for the online boards, whatever the records say; the scoreboard
    // rows are unaffected.
    bool testMode = false;

    void InitializeScoreButtons();
    void ShowScoreboard();
    void ShowLeaderboard();
    void ClosePanels();
    void SetButtonsInteractive(bool interactive);
    void SetShouldUpdate(bool value) { shouldUpdate = value; }
    engine::Coroutine OpenMainPanelCoroutine() override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Coroutine Open();
    engine::GameObject* InnerButtonObject() const;
};

}  // namespace game
