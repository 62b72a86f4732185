/*
 * Takes a tap through sign-in and the loading of two leaderboards to the opening of the
 * leaderboard panel. OnReleased disables the button and asks for authentication, OnAuthenticated
 * requests both boards, and OnLeaderboardLoaded passes each valid page to the inner panel. The
 * leaderboard itself is shown from OnLboardScrollviewUpdated, when that reports success. An
 * attempt number and a failed state, shared by the callbacks, decide which answers still count.
 */
#include "game/menu/InnerLeaderboardButton.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/common/Preferences.h"
#include "game/common/SceneObjects.h"
#include "game/menu/InnerLeaderboardPanel.h"
#include "game/menu/LeaderboardPanel.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuSteps.h"
#include "game/progress/GPGSManager.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

namespace {}

void InnerLeaderboardButton::Start() {
    FindIfUnset(mainMenuManager, MainMenuManager::OBJECT_NAME);
}

void InnerLeaderboardButton::OnEnable() {
    SetInteractive(true);
    // Relies on the status given by SetGameStatus, so that has to be set before the button is
    // enabled for the indicator to show.
    if (isAllCleared && prefs::LBOARD_UPDATE_CHECKED_2.Get() == 0)
        menu::SetShown(lboardUpdateIndicator2, true);
}

void InnerLeaderboardButton::SetGameStatus(LeaderboardPanel* panel, bool allCleared) {
    leaderboardPanel = panel;
    isAllCleared = allCleared;
}

void InnerLeaderboardButton::Paint(engine::Color c) {
    if (image)
        image->SetColor(c);
    if (text)
        text->SetColor(c);
}

void InnerLeaderboardButton::SetInteractive(bool interactive) {
    isInteractive = interactive;
    Paint(interactive ? idleColor : disabledColor);
    // Disabling hides the indicator, but enabling does not bring it back; only OnEnable shows it.
    if (!interactive)
        menu::SetShown(lboardUpdateIndicator2, false);
}

void InnerLeaderboardButton::OnPressed() {
    Paint(pressedColor);
}

void InnerLeaderboardButton::OnReleased(bool inside) {
    Paint(idleColor);
    if (!inside)
        return;
    if (!isAllCleared) {
        menu::SetShown(warningPanel, true);
    } else {
        // Marks the update as seen before the connection is checked, so even an offline tap uses
        // up the indicator.
        if (prefs::LBOARD_UPDATE_CHECKED_2.Get() == 0)
            prefs::LBOARD_UPDATE_CHECKED_2.Set(1);
        menu::SetShown(lboardUpdateIndicator2, false);
        // Keeps a second tap from starting another request while this one is pending; the failure
        // paths enable the button again.
        SetInteractive(false);
        if (engine::Application::internetReachable) {
            // The answer may come after the button is gone, so the callback holds a Ref and tests
            // it before the call.
            engine::Ref<InnerLeaderboardButton> self(this);
            GPGSManager::GetInstance()->GetAuthenticated(
                std::function<void(bool, bool)>([self](bool ok, bool prev) {
                    if (self)
                        self->OnAuthenticated(ok, prev);
                }));
        } else {
            menu::Notice(CloudNotificationType::NEGATIVE, "INTERNET_NOT_CONNECTED");
            engine::Log("Internet Not Connected");
            SetInteractive(true);
        }
    }
    if (mainMenuManager)
        mainMenuManager->PlayUIPositiveSound();
}

void InnerLeaderboardButton::OnAuthenticated(bool authenticated, bool prevAuthenticated) {
    if (authenticated) {
        menu::Notice(CloudNotificationType::IDLE, "LOAD_LBOARD_START");
        engine::Log("Leaderboard Update - Start");
        // Reset before the requests go out, since a FAILED left from an earlier attempt would make
        // OnLeaderboardLoaded drop the new pages.
        loadingLboardState = LoadingLboardState::IDLE;
        // Ties each answer to its request: if a page of attempt 1 arrives once attempt 2 has
        // begun, 1 no longer equals attempt_ and the page is dropped.
        const int attempt = ++attempt_;
        engine::Ref<InnerLeaderboardButton> self(this);
        auto loaded = [self, attempt](LeaderboardType type, const ScorePage& page) {
            if (self && self->attempt_ == attempt)
                self->OnLeaderboardLoaded(type, page);
        };
        GPGSManager::GetInstance()->LoadLeaderboard(LeaderboardType::FIRST_PLAY, loaded);
        GPGSManager::GetInstance()->LoadLeaderboard(LeaderboardType::BEST_PLAY, loaded);
        // Only a sign-in that was not there before refreshes the stage info.
        if (!prevAuthenticated && mainMenuManager)
            mainMenuManager->UpdateStageInfo(true);
    } else {
        menu::Notice(CloudNotificationType::NEGATIVE, "AUTHENTICATION_FAILED");
        engine::Log("Authentication Failed");
        SetInteractive(true);
    }
    // In this mode the leaderboard opens whether or not the sign-in succeeded, without waiting for
    // the pages.
    if (superTestMode) {
        if (leaderboardPanel)
            leaderboardPanel->ShowLeaderboard();
        SetInteractive(true);
    }
}

void InnerLeaderboardButton::OnLeaderboardLoaded(LeaderboardType type, const ScorePage& data) {
    // After one invalid page the other is ignored, valid or not, so the player gets a single
    // failure notice per attempt.
    if (loadingLboardState == LoadingLboardState::FAILED)
        return;
    if (!data.valid) {
        loadingLboardState = LoadingLboardState::FAILED;
        menu::Notice(CloudNotificationType::NEGATIVE, "LOAD_LBOARD_FAILED");
        SetInteractive(true);
        return;
    }
    if (innerLboardPanel)
        innerLboardPanel->UpdateLboardScrollview(type, data);
    engine::Log(std::string("OnLeaderboardLoaded - ") +
                (type == LeaderboardType::FIRST_PLAY ? "FP: " : "BP: ") + std::to_string(data.scores.size()));
    // Sets the flag alone, leaving the colour to OnLboardScrollviewUpdated. A tap from here on can
    // start a new attempt, which shuts out any page still on its way.
    isInteractive = true;
}

void InnerLeaderboardButton::OnLboardScrollviewUpdated(bool success) {
    // The button becomes usable again even when the update failed; only the leaderboard stays
    // closed.
    SetInteractive(true);
    if (success && leaderboardPanel)
        leaderboardPanel->ShowLeaderboard();
}

void InnerLeaderboardButton::CloseWarningPanel() {
    menu::SetShown(warningPanel, false);
}

void InnerLeaderboardButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("warningPanel", warningPanel);
    v("innerLboardPanel", innerLboardPanel);
    v("image", image);
    v("text", text);
    v("idleColor", idleColor);
    v("pressedColor", pressedColor);
    v("disabledColor", disabledColor);
    v("lboardUpdateIndicator2", lboardUpdateIndicator2);
    v("superTestMode", superTestMode);
}

}  // namespace game
