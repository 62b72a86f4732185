/*
 * Runs the main menu scene: start-up defaults, language, sign-in, dialogs, the back key and the
 * scene's colours. Awake prepares the stored progress before anything draws from it, then signs in
 * and posts waiting scores. Sign-in answers arrive later through callbacks and end in
 * UpdateStageInfo, which compares the account with the stored one and opens its saved game;
 * OnLocalStageInfoListUpdated then redraws the panels. The preferences and the stored stage list
 * are the state these steps share, while isClosePanelActive links the quit dialog to the back key.
 */
#include "game/menu/MainMenuManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameServiceRequests.h"
#include "game/common/Notices.h"
#include "game/common/Preferences.h"
#include "game/common/SceneChange.h"
#include "game/common/SceneNames.h"
#include "game/menu/LanguagePanel.h"
#include "game/menu/LanguageSelectionButton.h"
#include "game/menu/LeaderboardPanel.h"
#include "game/menu/LoginButton.h"
#include "game/menu/MainPanel.h"
#include "game/menu/MainPanelButton.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/OPTButton.h"
#include "game/menu/PlayPanel.h"
#include "game/menu/ScoreboardButton.h"
#include "game/presentation/ImageEffectManager.h"
#include "game/presentation/OptimizationManager.h"
#include "game/presentation/UICameraManager.h"
#include "game/progress/GPGSManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/ui/Dialog.h"
#include "game/ui/UITextManager.h"

namespace game {

namespace {
using menu::Notice;

// The object with this name is coloured through its SpriteRenderer, the others through a UI
// graphic. Awake and UpdateMainSceneColor both compare against it, so renaming the scene object
// would leave it uncoloured.
const std::string LOGO_CUBE = "Logo Cube";

std::vector<StageInfo> LoadRecords() {
    return SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
}

StageInfo NewRecord(const std::string& name) {
    StageInfo record;
    record.SetStageName(name);
    return record;
}

// The list and its time stamp are written together, so the stamp follows each save made here. Both
// callers run it inside a write transaction.
void SaveRecordsNow(const std::vector<StageInfo>& records) {
    SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, records);
    prefs::LATEST_UPDATE_TIME.Set(SaveAndLoad::GetCurrentTime());
}

// Stopping first makes a quick second click start the sound again from its beginning.
void PlayFromStart(engine::AudioSource* source) {
    if (source) {
        source->Stop();
        source->Play();
    }
}

// An Image wins over a Text on the same object. Null means there is nothing to colour, and both
// callers then skip the object.
engine::Graphic* ColouredGraphic(engine::GameObject& go) {
    if (auto* image = go.GetComponent<engine::Image>())
        return image;
    return go.GetComponent<engine::Text>();
}

// A button counts as a way back only while it is on screen and accepts clicks, which is how
// BackOneLevel finds out where the player is.
bool Usable(MainPanelButton* button) {
    return button && button->gameObject()->activeInHierarchy() && button->isInteractive;
}
}  // namespace

// The order matters. The first stage's record must exist before ChooseLanguage has the play panel
// redraw its stages, and the authored colours must be noted before UpdateMainSceneColor paints
// over them.
void MainMenuManager::Awake() {
    OptimizationManager::GetInstance(true);
    WireDialogs();
    PrepareStoredProgress();
    engine::GameObject* camera = engine::GameObject::Find(UI_CAMERA);
    // Without the camera object UICM stays null; the glitch methods test for that and do nothing.
    UICM = camera ? camera->GetComponent<UICameraManager>() : nullptr;
    if (UICM && glitchIntensity > 0 && glitchActiveTime > 0)
        UICM->RandomlyActivateGlitch(glitchIntensity, glitchActiveTime, glitchWaitTime);
    ChooseLanguage();
    // An empty value counts as never set, so "true" is stored once and a later choice by the
    // player is left alone.
    if (SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::ENABLE_SFX).empty()) {
        SaveAndLoad::SaveSerialized(SaveAndLoad::ENABLE_SFX, std::string("true"));
        if (auto* effects = GetComponent<ImageEffectManager>())
            effects->ChangeSFXSettingOnUITM(true);
    }
    // The Has tests below write each default once, so values from earlier runs survive a restart.
    if (!prefs::LATEST_UPDATE_TIME.Has())
        prefs::LATEST_UPDATE_TIME.Set(SaveAndLoad::GetCurrentTime());
    if (!prefs::IS_KAV_ALL_CLEARED.Has())
        prefs::IS_KAV_ALL_CLEARED.Set(0);
    if (!prefs::FIRST_LBOARD_TO_BE_UPDATED.Has()) {
        prefs::FIRST_LBOARD_TO_BE_UPDATED.Set(0);
        engine::Log("SetInt - First_LBOARD_TO_BE_UPDATED: 0");
    }
    if (!prefs::BEST_LBOARD_TO_BE_UPDATED.Has()) {
        prefs::BEST_LBOARD_TO_BE_UPDATED.Set(0);
        engine::Log("SetInt - BEST_LBOARD_TO_BE_UPDATED: 0");
    }
    // Remembers the authored colours, so that the menu can return to them when another account
    // signs in and ENDING_PLAYED goes back to 0.
    allClearColorObjectDict.clear();
    for (engine::GameObject* go : allClearColorObjectList) {
        if (!go)
            continue;
        if (go->name == LOGO_CUBE) {
            if (auto* sprite = go->GetComponent<engine::SpriteRenderer>())
                allClearColorObjectDict[go] = sprite->color();
        } else if (engine::Graphic* graphic = ColouredGraphic(*go)) {
            allClearColorObjectDict[go] = graphic->color();
        }
    }
    UpdateMainSceneColor(prefs::ENDING_PLAYED.Get() == 1);
    SignInOnFirstOpening();
    PostPendingScores();
    // This setting belongs to the application, not to the scene, so OnDestroy has to take it back
    // or it would stay on after the menu is left.
    engine::Application::closeAsksBack = true;
}

void MainMenuManager::OnDestroy() {
    engine::Application::closeAsksBack = false;
}

// Makes sure the first stage has a record. The list is read inside the transaction and saved only
// when that record is absent, so existing progress is not touched.
void MainMenuManager::PrepareStoredProgress() {
    // In one transaction, so a clear another game writes meanwhile is kept.
    engine::Prefs::WriteTransaction([&] {
        std::vector<StageInfo> records = LoadRecords();
        if (std::none_of(records.begin(), records.end(),
                         [&](const StageInfo& r) { return r.GetStageName() == firstStageName; })) {
            records.push_back(NewRecord(firstStageName));
            SaveRecordsNow(records);
        }
    });
}

void MainMenuManager::ChooseLanguage() {
    std::string language = SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::LOCALIZATION);
    engine::Log("Current Language: " + language);
    // With no stored choice, the system's language is used.
    if (language.empty())
        language = SaveAndLoad::GetLocalFromSystemLang();
    ChangeLocalization(language);
}

// The very first opening only sets its flag and stays silent. Later openings check the network,
// then the stored login flag, and sign in only when both allow it; a signed-out player just gets
// the hint.
void MainMenuManager::SignInOnFirstOpening() {
    if (prefs::FIRST_TIME_OPENING_MAIN_SCENE.Get() != 1) {
        prefs::FIRST_TIME_OPENING_MAIN_SCENE.Set(1);
        return;
    }
    if (!engine::Application::internetReachable) {
        Notice(CloudNotificationType::NEGATIVE, "INTERNET_NOT_CONNECTED");
        engine::Log("Internet Not Connected");
        return;
    }
    if (prefs::LOGGED_IN.Get() == 0) {
        Notice(CloudNotificationType::IDLE, "LOG_IN_HOW_TO");
        return;
    }
    Notice(CloudNotificationType::IDLE, "LOG_IN_START");
    // Passing false leaves the login buttons as they are during this automatic attempt, unlike a
    // click on them, which greys both out of action until the answer.
    ChangeCloudAccountStatus(true, false);
    if (prefs::IS_KAV_ALL_CLEARED.Get() == 1 && prefs::RATE_POPPED_UP.Get() == 0) {
        // Set before the dialog appears, so it is offered by itself only once. Invoke takes the
        // method by name, and Reflect registers the same string, so both have to be renamed
        // together.
        prefs::RATE_POPPED_UP.Set(1);
        Invoke("PopUpRatePanel", RATE_POP_UP_DELAY);
    }
}

void MainMenuManager::PostPendingScores() {
    // Offline, the services cannot take a score: the flags wait for a start-up that can.
    if (engine::Application::internetReachable)
        GameServiceRequests::Get().PostPendingScores();
}

void MainMenuManager::LoadSelectedScene(const std::string& sceneTitle) {
    SceneChange::Get().LoadScene(sceneTitle);
}

void MainMenuManager::PlayUIPositiveSound() {
    PlayFromStart(UIPositiveASRC);
}
void MainMenuManager::PlayUINegativeSound() {
    PlayFromStart(UINegativeASRC);
}
void MainMenuManager::PlayUISelectionSound() {
    PlayFromStart(UISelectionASRC);
}

// Remembers whether glitches were allowed, so that resuming does not turn on what was off. Each
// pause needs its own resume: a second pause in a row would remember false.
void MainMenuManager::PauseRandomGlitch() {
    if (!UICM)
        return;
    lastCanRandomGlitch = UICM->canRandomGlitch;
    UICM->canRandomGlitch = false;
}

void MainMenuManager::ResumeRandomGlitch() {
    if (UICM)
        UICM->canRandomGlitch = lastCanRandomGlitch;
}

// The language is switched first, and only then are the texts, the language buttons and the stage
// lists redrawn. The sub texts have their own file and are skipped when the list is empty.
void MainMenuManager::ChangeLocalization(const std::string& localization) {
    UITextManager::ChangeLocalization(localization);
    if (UITM) {
        UITextManager::ChangeUIText(UITM->basicUITextList, UITextManager::BASIC_UI_TEXT_FILE_NAME);
        if (!UITM->subUITextList.empty())
            UITextManager::ChangeUIText(UITM->subUITextList, UITM->subUITextFileName);
    }
    if (auto* panel = languagePanel ? languagePanel->GetComponent<LanguagePanel>() : nullptr)
        panel->ResetLanguageButtons(localization);
    if (playPanel)
        playPanel->SetStageStatusOfAllLists();
}

void MainMenuManager::UpdateMainSceneColor(bool endingPlayed) {
    for (engine::GameObject* go : allClearColorObjectList) {
        if (!go)
            continue;
        auto authored = allClearColorObjectDict.find(go);
        // An object whose colour was not recorded in Awake is left alone, since there would be no
        // colour to return it to.
        if (authored == allClearColorObjectDict.end())
            continue;
        const engine::Color colour = endingPlayed ? allClearColor : authored->second;
        if (go->name == LOGO_CUBE) {
            if (auto* sprite = go->GetComponent<engine::SpriteRenderer>())
                sprite->SetColor(colour);
        } else if (engine::Graphic* graphic = ColouredGraphic(*go)) {
            graphic->SetColor(colour);
        }
    }
}

// Signing in only starts here and finishes in the callback; signing out takes effect at once. With
// disableLoginButtons both buttons stop reacting, so each outcome of the callback has to set them
// again.
void MainMenuManager::ChangeCloudAccountStatus(bool login, bool disableLoginButtons) {
    if (disableLoginButtons) {
        if (loginOnButton)
            loginOnButton->DisableLoginButton(true);
        if (loginOffButton)
            loginOffButton->DisableLoginButton(true);
    }
    if (login) {
        engine::Ref<MainMenuManager> self(this);
        // The spelled-out function type picks the overload that tells a refusal from a failure;
        // the achievements button uses the one with two bools.
        GPGSManager::GetInstance()->GetAuthenticated(
            std::function<void(SignInResult)>([self](SignInResult result) {
                if (!self)
                    return;
                if (result == SignInResult::REFUSED)
                    self->OnSignInDeclined();
                else
                    self->UpdateStageInfo(result == SignInResult::SIGNED_IN);
            }));
        return;
    }
    GameServiceRequests::Get().LogOut();
    if (loginOnButton)
        loginOnButton->EnableLoginButton();
    if (loginOffButton)
        loginOffButton->DisableLoginButton(false);
}

// A player who declined gets the neutral hint, whereas a failed attempt gets the negative notice
// in UpdateStageInfo. The buttons end up the same in both cases.
void MainMenuManager::OnSignInDeclined() {
    if (loginOnButton)
        loginOnButton->EnableLoginButton();
    if (loginOffButton)
        loginOffButton->DisableLoginButton(false);
    Notice(CloudNotificationType::IDLE, "LOG_IN_HOW_TO");
}

// On success the service's id decides what happens to local progress. With nothing stored, the
// progress made so far is kept for the new account. With "A" stored, "A" changes nothing, while
// "B" clears the progress first.
void MainMenuManager::UpdateStageInfo(bool result) {
    if (!result) {
        if (loginOnButton)
            loginOnButton->EnableLoginButton();
        if (loginOffButton)
            loginOffButton->DisableLoginButton(false);
        Notice(CloudNotificationType::NEGATIVE, "LOG_IN_FAILED");
        return;
    }
    if (loginOnButton)
        loginOnButton->DisableLoginButton(false);
    if (loginOffButton)
        loginOffButton->EnableLoginButton();
    GPGSManager* gpgs = GPGSManager::GetInstance();
    const std::string id = gpgs->GetSocialID();
    const std::string stored = prefs::SOCIAL_USER_ID.Get();
    std::string key;
    if (stored.empty()) {
        engine::Log("New Social ID: " + id);
        prefs::SOCIAL_USER_ID.Set(id);
        key = "LOG_IN_SUCCESS_FIRST";
    } else if (id.empty() || id == stored) {
        engine::Log("Same Social ID: " + stored);
        key = "LOG_IN_SUCCESS_AGAIN";
    } else {
        engine::Log("Different Social ID: " + stored + " / " + id);
        prefs::SOCIAL_USER_ID.Set(id);
        // Has to come before OpenSavedGame, or the previous player's records would still be in
        // place when the new account's saved game is opened.
        ResetLocalProgress();
        key = "LOG_IN_SUCCESS_FIRST";
    }
    Notices& notices = Notices::Get();
    notices.DisplayNotification(CloudNotificationType::POSITIVE,
                                GPGSManager::Services().PlayerName() + notices.GetNotiString(key),
                                CloudNotificationLength::NORMAL);
    engine::Ref<MainMenuManager> self(this);
    // The menu may be gone when the saved game has been handled, hence the test of self.
    gpgs->OpenSavedGame(SaveAndLoad::STAGE_INFO_PACKAGE, true, [self] {
        if (self)
            self->OnLocalStageInfoListUpdated();
    });
}

void MainMenuManager::ResetLocalProgress() {
    // The records and flags are reset in one transaction, so that no new list is left beside old
    // flags. Clearing the two leaderboard flags also drops scores still waiting to be posted for
    // the previous player.
    engine::Prefs::WriteTransaction([&] {
        SaveRecordsNow({NewRecord(firstStageName)});
        for (const IntPreference* flag :
             {&prefs::IS_KAV_ALL_CLEARED, &prefs::IS_RQ_ALL_CLEARED, &prefs::ENDING_PLAYED,
              &prefs::FIRST_LBOARD_TO_BE_UPDATED, &prefs::BEST_LBOARD_TO_BE_UPDATED})
            flag->Set(0);
    });
    // The menu already drawn shows the old player's progress until the merge ends.
    OnLocalStageInfoListUpdated();
}

// Redraws whatever depends on stored progress. It runs after a reset and again once the saved game
// has been handled, and reads the stored values afresh each time.
void MainMenuManager::OnLocalStageInfoListUpdated() {
    if (playPanel)
        playPanel->SetStageStatusOfAllLists();
    if (leaderboardPanel)
        leaderboardPanel->InitializeScoreButtons();
    UpdateMainSceneColor(prefs::ENDING_PLAYED.Get() == 1);
    if (mainPanel)
        mainPanel->UpdateIndicators();
}

// Each dialog closes through its own Change method instead of directly, which keeps
// isClosePanelActive true to what is on screen for the quit dialog.
void MainMenuManager::WireDialogs() {
    DialogStack::Get().SetScene(*this);
    Dialog::Of(closePanel, *this).CloseThrough(*this, [this] { ChangeClosePanelStatus(false); });
    Dialog::Of(ratePanel, *this).CloseThrough(*this, [this] { ChangeRatePanelStatus(false); });
    Dialog::Of(languagePanel, *this).CloseThrough(*this, [this] { ChangeLanguagePanelStatus(false); });
}

void MainMenuManager::ShowDialog(engine::GameObject* dialog, bool open) {
    Dialog& shown = Dialog::Of(dialog, *this);
    open ? shown.Open() : shown.Close();
}

// Opening one dialog closes the other two. The Change methods call each other only when opening,
// and only with false, so the calls cannot go round in circles.
void MainMenuManager::ChangeRatePanelStatus(bool open) {
    if (open) {
        ChangeClosePanelStatus(false);
        ChangeLanguagePanelStatus(false);
    }
    ShowDialog(ratePanel, open);
}

void MainMenuManager::ChangeLanguagePanelStatus(bool open) {
    if (open) {
        ChangeClosePanelStatus(false);
        ChangeRatePanelStatus(false);
    }
    ShowDialog(languagePanel, open);
}

// An open quit dialog is dealt with first. Otherwise a step back is tried, and the dialog opens
// only when there was nowhere to go back to. From a settings page the first back key thus leaves
// the page, and the next one, on the main panel, opens the dialog.
void MainMenuManager::ChangeClosePanelStatus(bool open) {
    if (isClosePanelActive && !open) {
        ShowDialog(closePanel, false);
        isClosePanelActive = false;
        return;
    }
    if (BackOneLevel())
        return;
    if (!open)
        return;
    ChangeRatePanelStatus(false);
    ChangeLanguagePanelStatus(false);
    ShowDialog(closePanel, true);
    isClosePanelActive = true;
}

// Clicks the first back button in use, from the innermost view outwards, and returns whether there
// was one. The online boards lie inside the leaderboard panel, so their way back is tested before
// the button that leaves the panel; the how-to pages follow the same order.
bool MainMenuManager::BackOneLevel() {
    if (sboardButton && sboardButton->gameObject()->activeInHierarchy() && sboardButton->isInteractive) {
        sboardButton->OnButtonClicked();
        return true;
    }
    if (Usable(lboardMainButton)) {
        // The pop-ups are closed first, so that none stays open when the panel goes.
        if (leaderboardPanel)
            leaderboardPanel->ClosePanels();
        lboardMainButton->OnButtonClicked();
        return true;
    }
    for (MainPanelButton* button : {playMainButton.get(), playStageSelectionBackButton.get()}) {
        if (Usable(button)) {
            button->OnButtonClicked();
            return true;
        }
    }
    if (howToBackButton && howToBackButton->gameObject()->activeInHierarchy() &&
        howToBackButton->IsInteractable()) {
        engine::PointerEventData click;
        howToBackButton->OnPointerClick(click);
        return true;
    }
    for (MainPanelButton* button : {howToMainButton.get(), settingsMainButton.get()}) {
        if (Usable(button)) {
            button->OnButtonClicked();
            return true;
        }
    }
    return false;
}

// Closes the quit dialog if it is open; otherwise goes one level back, or opens it when there is
// none.
void MainMenuManager::OnBackKey() {
    ChangeClosePanelStatus(!isClosePanelActive);
}

void MainMenuManager::OnCloseButtonClicked() {
    engine::Application::Quit();
}

void MainMenuManager::PopUpRatePanel() {
    ChangeRatePanelStatus(true);
}

void MainMenuManager::OnRateOkButtonClicked() {
    // A desktop build has no store page to open: the thanks close the dialog.
    ChangeRatePanelStatus(false);
}

void MainMenuManager::OnAchvButtonClicked() {
    PlayUIPositiveSound();
    engine::Ref<MainMenuManager> self(this);
    GPGSManager::GetInstance()->GetAuthenticated(
        std::function<void(bool, bool)>([self](bool success, bool prev) {
            if (self)
                self->OnAchvCallbackReceived(success, prev);
        }));
}

// The achievements are shown first. Only a sign-in that has just happened goes on to
// UpdateStageInfo, so a player already signed in does not get the welcome notice and the saved
// game again.
void MainMenuManager::OnAchvCallbackReceived(bool success, bool prevAuthenticated) {
    if (!success) {
        Notice(CloudNotificationType::NEGATIVE, "AUTHENTICATION_FAILED");
        return;
    }
    GameServiceRequests::Get().ShowAchievement();
    if (!prevAuthenticated)
        UpdateStageInfo(true);
}

// The overload without arguments opens the dialog; the one below takes the choice made in it.
void MainMenuManager::OnLanguageButtonClicked() {
    PlayUIPositiveSound();
    ChangeLanguagePanelStatus(true);
}

void MainMenuManager::OnLanguageButtonClicked(LanguageSelectionButton& btn) {
    PlayUISelectionSound();
    ChangeLocalization(btn.language);
    ChangeLanguagePanelStatus(false);
}

void MainMenuManager::OnLoginButtonClicked(bool login) {
    ChangeCloudAccountStatus(login, true);
}

// The mode itself is stored and applied, while the buttons only tell zero from non-zero: 1 enables
// the on button and disables the off button, 0 does the reverse. A button that is not found is
// skipped.
void MainMenuManager::OnOPTButtonClicked(int optMode) {
    prefs::OPT_MODE.Set(optMode);
    OptimizationManager::GetInstance(false)->ChangeOptMode(optMode);
    auto* on = engine::GameObject::Find("OPT On Button");
    auto* off = engine::GameObject::Find("OPT Off Button");
    OPTButton* onButton = on ? on->GetComponent<OPTButton>() : nullptr;
    OPTButton* offButton = off ? off->GetComponent<OPTButton>() : nullptr;
    if (onButton)
        optMode != 0 ? onButton->EnableOPTButton() : onButton->DisableOPTButton();
    if (offButton)
        optMode != 0 ? offButton->DisableOPTButton() : offButton->EnableOPTButton();
}

void MainMenuManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("glitchIntensity", glitchIntensity);
    v("glitchActiveTime", glitchActiveTime);
    v("glitchWaitTime", glitchWaitTime);
    v("languagePanel", languagePanel);
    v("UITM", UITM);
    v("UIPositiveASRC", UIPositiveASRC);
    v("UINegativeASRC", UINegativeASRC);
    v("UISelectionASRC", UISelectionASRC);
    v("closePanel", closePanel);
    v("ratePanel", ratePanel);
    v("lboardMainButton", lboardMainButton);
    v("playMainButton", playMainButton);
    v("howToMainButton", howToMainButton);
    v("settingsMainButton", settingsMainButton);
    v("playStageSelectionBackButton", playStageSelectionBackButton);
    v("sboardButton", sboardButton);
    v("howToBackButton", howToBackButton);
    v("allClearColor", allClearColor);
    v("allClearColorObjectList", allClearColorObjectList);
    v("firstStageName", firstStageName);
    v("mainPanel", mainPanel);
    v("leaderboardPanel", leaderboardPanel);
    v("playPanel", playPanel);
    v("loginOnButton", loginOnButton);
    v("loginOffButton", loginOffButton);
    v.Method("PopUpRatePanel", [this] { PopUpRatePanel(); });
    v.Method("OnCloseButtonClicked", [this] { OnCloseButtonClicked(); });
    v.Method("OnRateOkButtonClicked", [this] { OnRateOkButtonClicked(); });
    v.Method("OnAchvButtonClicked", [this] { OnAchvButtonClicked(); });
    v.Method("OnLanguageButtonClicked", [this] { OnLanguageButtonClicked(); });
    // The registered actions take no arguments, so each value a button can send has its own entry,
    // with the value in its name.
    v.Method("OnLoginButtonClicked(true)", [this] { OnLoginButtonClicked(true); });
    v.Method("OnLoginButtonClicked(false)", [this] { OnLoginButtonClicked(false); });
    v.Method("OnOPTButtonClicked(0)", [this] { OnOPTButtonClicked(0); });
    v.Method("OnOPTButtonClicked(1)", [this] { OnOPTButtonClicked(1); });
    // Goes through the Change method, so that isClosePanelActive is cleared and the back key works
    // as before.
    v.Method("CloseQuitDialog", [this] { ChangeClosePanelStatus(false); });
    v.Method("CloseRateDialog", [this] { ChangeRatePanelStatus(false); });
}

}  // namespace game
