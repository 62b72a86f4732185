/*
 * Runs the panel with the saved score of each stage and the way to the online boards.
 * InitializeScoreButtons turns the stored stage records into button texts and totals, and passes
 * the totals on to the online panel once the story is cleared. Enabling the panel hides its parts
 * and starts a coroutine that reveals them one by one; leaving it plays the matching close
 * sequence. isScoreboardOpened tells which face is in front and decides whether a press closes the
 * pop-ups.
 */
#include "game/menu/LeaderboardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/common/StageName.h"
#include "game/common/TimeTexts.h"
#include "game/menu/InnerLeaderboardButton.h"
#include "game/menu/InnerLeaderboardPanel.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/ScoreTexts.h"
#include "game/menu/ScoreboardButton.h"
#include "game/menu/StageListRules.h"
#include "game/menu/StageScoreButton.h"
#include "game/menu/StageScoreButtonHolder.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

namespace {
using engine::WaitForSeconds;
using menu::SetShown;

// Accepts null, so the close sequence can pass parts that are not set in the scene.
void FireOn(engine::GameObject* go, const char* trigger) {
    if (go)
        menu::Fire(go->GetComponent<engine::Animator>(), trigger);
}
}  // namespace

void LeaderboardPanel::Awake() {
    FindMenuObjects();
    InitializeScoreButtons();
}

engine::GameObject* LeaderboardPanel::InnerButtonObject() const {
    return innerLboardButton ? innerLboardButton->gameObject() : nullptr;
}

// Rebuilds everything from the saved records, so it can be called again after each change of
// progress; the totals start from zero every time and are not counted twice.
void LeaderboardPanel::InitializeScoreButtons() {
    const auto records = SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
    fpUsedItemNum = bpUsedItemNum = totalItemNum = 0;
    fpClearTime = bpClearTime = 0.0f;
    bool allCleared = true;
    for (size_t h = 0; h < scoreButtonHolderList.size(); ++h) {
        if (!scoreButtonHolderList[h])
            continue;
        for (StageScoreButton* button : scoreButtonHolderList[h]->scoreButtonList) {
            if (!button)
                continue;
            // The stage name is built from the holder's place in the list plus one: the holder at
            // index 2 looks for Story(3, stageNum). Reordering the list would pair buttons with
            // the wrong records, while an empty slot still uses up its number.
            const std::string name = StageName::Story(static_cast<int>(h + 1), button->stageNum);
            auto it = std::find_if(records.begin(), records.end(),
                                   [&](const StageInfo& r) { return r.GetStageName() == name; });
            // A stage without a record and one with an uncleared record are treated alike. The
            // ending stage may stay uncleared without holding back the online boards.
            if (it == records.end() || !it->GetIsCleared()) {
                button->SetScoreButtonStatus(false, "Not Completed");
                if (name != StageName::ENDING_STAGE)
                    allCleared = false;
                continue;
            }
            button->SetScoreButtonStatus(
                true, name == StageName::ENDING_STAGE
                          ? "Ending!!"
                          : MinSecText(it->GetClearTime()) + ", " +
                                UsedOfTotal(it->GetUsedItemNum(), it->GetTotalItemNum(), "/"));
            // Only cleared stages get this far, so the totals cover just those. The ending stage
            // shows no time on its button, yet its record is added too.
            fpClearTime += it->GetFirstClearTime();
            bpClearTime += it->GetClearTime();
            fpUsedItemNum += it->GetFirstUsedItemNum();
            bpUsedItemNum += it->GetUsedItemNum();
            totalItemNum += it->GetTotalItemNum();
        }
    }
    if (innerLboardButton)
        innerLboardButton->SetGameStatus(this, testMode || allCleared);
    // Before the story is cleared the online panel receives no totals, because they would cover
    // only part of the stages.
    if ((allCleared || testMode) && innerLeaderboardPanel) {
        innerLeaderboardPanel->UpdateMyScore(LeaderboardType::FIRST_PLAY, fpUsedItemNum, totalItemNum,
                                             fpClearTime);
        innerLeaderboardPanel->UpdateMyScore(LeaderboardType::BEST_PLAY, bpUsedItemNum, totalItemNum,
                                             bpClearTime);
    }
    // The total uses the best play, not the first. The cast drops fractions of a second, so 3725.9
    // is shown as 3725 seconds.
    if (totalScoreText)
        totalScoreText->SetText("Total Score: " + HourMinSecText(static_cast<int64_t>(bpClearTime)) + ", " +
                                UsedOfTotal(bpUsedItemNum, totalItemNum, "/"));
    engine::Log("LeaderboardPanel has been updated");
}

void LeaderboardPanel::OnEnable() {
    if (mainMenuManager)
        mainMenuManager->PauseRandomGlitch();
    // Everything is hidden before Open starts, as Open only ever shows parts and relies on finding
    // them hidden.
    for (engine::GameObject* go : {sboardText.get(), headerDayText.get(), headerStageText.get(),
                                   InnerButtonObject(), scoreMayNotEqualText.get()})
        SetShown(go, false);
    if (totalScoreText)
        SetShown(totalScoreText->gameObject(), false);
    for (StageScoreButtonHolder* holder : scoreButtonHolderList)
        if (holder)
            holder->DeactivateScoreButtons();
    // The last closing switched the buttons off, so they are switched on again here.
    SetButtonsInteractive(true);
    // The faces' animator starts again on its first face, the scoreboard, whichever face was left.
    isScoreboardOpened = true;
    StartCoroutine(Open());
}

// Reveals the parts one delay d apart. With three holders they start at 3d, 4d and 5d, the online
// button appears at 6d and the total at 7d, and the raised frame rate is given back at 8d.
engine::Coroutine LeaderboardPanel::Open() {
    const float d = scoreButtonDelay;
    FrameRateRaise opening(FramerateMode::SMOOTH);
    SetShown(sboardText, true);
    co_await WaitForSeconds(d);
    SetShown(headerDayText, true);
    co_await WaitForSeconds(d);
    SetShown(headerStageText, true);
    for (StageScoreButtonHolder* holder : scoreButtonHolderList) {
        co_await WaitForSeconds(d);
        if (holder)
            holder->ActivateScoreButtons(d);
    }
    co_await WaitForSeconds(d);
    SetShown(InnerButtonObject(), true);
    co_await WaitForSeconds(d);
    if (totalScoreText)
        SetShown(totalScoreText->gameObject(), true);
    SetShown(scoreMayNotEqualText, true);
    co_await WaitForSeconds(d);
    opening.Lower();
}

// A requested refresh waits until the panel is hidden, so the texts do not change under the
// player's eyes.
void LeaderboardPanel::OnDisable() {
    if (shouldUpdate) {
        shouldUpdate = false;
        InitializeScoreButtons();
    }
}

engine::Coroutine LeaderboardPanel::OpenMainPanelCoroutine() {
    const float d = scoreButtonDelay;
    BeginClosing();
    // Switched off before the first wait, so that no score button can be pressed while the panel
    // is closing.
    SetButtonsInteractive(false);
    FireOn(sboardText, "Fade-out");
    co_await WaitForSeconds(d);
    FireOn(headerDayText, "Close");
    co_await WaitForSeconds(d);
    FireOn(headerStageText, "Close");
    for (StageScoreButtonHolder* holder : scoreButtonHolderList) {
        co_await WaitForSeconds(d);
        if (holder)
            holder->CloseScoreButtons(d);
    }
    // The holders' closing is started but not awaited, so this pause is the time they get before
    // the footer closes. With three holders the footer closes at 13d.
    co_await WaitForSeconds(8 * d);
    FireOn(InnerButtonObject(), "Close");
    if (totalScoreText)
        FireOn(totalScoreText->gameObject(), "Close");
    FireOn(scoreMayNotEqualText, "Close");
    co_await WaitForSeconds(openMainDelay * 0.5f);
    ReturnToMainPanel(true);
}

void LeaderboardPanel::Update() {
    if (!isScoreboardOpened)
        return;
    // Either a left press or a touch that began in this frame counts; the loop ends at the first
    // such touch.
    bool began = engine::Input::GetMouseButtonDown(0);
    for (int i = 0; i < engine::Input::touchCount() && !began; ++i)
        began = engine::Input::GetTouch(i).phase == engine::TouchPhase::BEGAN;
    if (began)
        ClosePanels();
}

// Also called by MainMenuManager when the back key leaves this panel, so it has to work with no
// pop-up open.
void LeaderboardPanel::ClosePanels() {
    if (innerLboardButton)
        innerLboardButton->CloseWarningPanel();
    if (curScoreButton)
        curScoreButton->CloseScorePanel();
    curScoreButton = nullptr;
}

// Leaves sboardButton alone, because the two methods below set it the opposite way to these
// buttons.
void LeaderboardPanel::SetButtonsInteractive(bool interactive) {
    for (StageScoreButtonHolder* holder : scoreButtonHolderList)
        if (holder)
            holder->SetInteractive(interactive);
    if (innerLboardButton)
        innerLboardButton->SetInteractive(interactive);
}

void LeaderboardPanel::ShowScoreboard() {
    SetButtonsInteractive(true);
    if (sboardButton)
        sboardButton->SetInteractive(false);
    menu::Fire(anim, "Scoreboard");
    isScoreboardOpened = true;
    FrameRateRaise::For(FramerateMode::SMOOTH, OPENED_REST_DELAY);
}

// Turning sboardButton on also matters to the back key: MainMenuManager checks its isInteractive
// to step back to the scoreboard before leaving the panel.
void LeaderboardPanel::ShowLeaderboard() {
    SetButtonsInteractive(false);
    if (sboardButton)
        sboardButton->SetInteractive(true);
    menu::Fire(anim, "Leaderboard");
    isScoreboardOpened = false;
    FrameRateRaise::For(FramerateMode::SMOOTH, OPENED_REST_DELAY);
}

void LeaderboardPanel::Reflect(engine::FieldVisitor& v) {
    MainMenuPanel::Reflect(v);
    v("anim", anim);
    v("sboardText", sboardText);
    v("headerDayText", headerDayText);
    v("headerStageText", headerStageText);
    v("scoreMayNotEqualText", scoreMayNotEqualText);
    v("scoreButtonHolderList", scoreButtonHolderList);
    v("scoreButtonDelay", scoreButtonDelay);
    v("innerLeaderboardPanel", innerLeaderboardPanel);
    v("innerLboardButton", innerLboardButton);
    v("sboardButton", sboardButton);
    v("totalScoreText", totalScoreText);
    v("testMode", testMode);
}

}  // namespace game
