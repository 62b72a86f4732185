#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Button.h"
#include "game/common/SceneNames.h"
#include "game/ui/DialogStack.h"

namespace game {

class LanguageSelectionButton;
class LeaderboardPanel;
class LoginButton;
class MainPanel;
class MainPanelButton;
class PlayPanel;
class ScoreboardButton;
class UICameraManager;
class UITextManager;
class Dialog;

// The controller of "Main Scene", on "Main Menu Manager": prepares the stored progress and the
// language when the menu opens, signs in on the first opening of a run, and owns what every panel
// shares: the UI sounds, the quit, rate and language dialogs, the back key, sign-in and sign-out,
// the performance mode and the start of a stage. The three dialogs share one shade.
class MainMenuManager : public engine::Behaviour, public DialogScene {
public:
    static inline const std::string OBJECT_NAME = MAIN_MENU_MANAGER;
    static constexpr float RATE_POP_UP_DELAY = 2.0f;

    float glitchIntensity = 0.0f;
    float glitchActiveTime = 0.0f;
    float glitchWaitTime = 0.0f;
    engine::Ref<engine::GameObject> languagePanel;
    engine::Ref<UITextManager> UITM;
    engine::Ref<engine::AudioSource> UIPositiveASRC;
    engine::Ref<engine::AudioSource> UINegativeASRC;
    engine::Ref<engine::AudioSource> UISelectionASRC;
    engine::Ref<engine::GameObject> closePanel;
    engine::Ref<engine::GameObject> ratePanel;
    engine::Ref<MainPanelButton> lboardMainButton;
    engine::Ref<MainPanelButton> playMainButton;
    engine::Ref<MainPanelButton> howToMainButton;
    engine::Ref<MainPanelButton> settingsMainButton;
    engine::Ref<MainPanelButton> playStageSelectionBackButton;
    engine::Ref<ScoreboardButton> sboardButton;
    engine::Ref<engine::Button> howToBackButton;
    engine::Color allClearColor = engine::Color::white();
    std::vector<engine::Ref<engine::GameObject>> allClearColorObjectList;
    std::string firstStageName = "Stage101";
    engine::Ref<MainPanel> mainPanel;
    engine::Ref<LeaderboardPanel> leaderboardPanel;
    engine::Ref<PlayPanel> playPanel;
    engine::Ref<LoginButton> loginOnButton;
    engine::Ref<LoginButton> loginOffButton;

    engine::Ref<UICameraManager> UICM;
    bool lastCanRandomGlitch = true;
    bool isClosePanelActive = false;
    std::map<engine::GameObject*, engine::Color> allClearColorObjectDict;

    void LoadSelectedScene(const std::string& sceneTitle);
    void PlayUIPositiveSound();
    void PlayUINegativeSound();
    void PlayUISelectionSound();
    void PauseRandomGlitch();
    void ResumeRandomGlitch();

    void ChangeLocalization(const std::string& localization);
    void UpdateMainSceneColor(bool endingPlayed);
    void ChangeCloudAccountStatus(bool login, bool disableLoginButtons);
    void UpdateStageInfo(bool result);
    // The player chose "Not now": signed out by choice, told how to sign in later; no failure.
    void OnSignInDeclined();
    void OnLocalStageInfoListUpdated();

    void ChangeClosePanelStatus(bool open);
    void ChangeRatePanelStatus(bool open);
    void ChangeLanguagePanelStatus(bool open);

    void OnCloseButtonClicked();
    void PopUpRatePanel();
    void OnRateOkButtonClicked();
    void OnAchvButtonClicked();
    void OnAchvCallbackReceived(bool success, bool prevAuthenticated);
    void OnLanguageButtonClicked();
    void OnLanguageButtonClicked(LanguageSelectionButton& btn);
    void OnLoginButtonClicked(bool login);
    void OnOPTButtonClicked(int optMode);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // Unless the quit dialog is open and takes it: one level back, else the quit question.
    void OnBackKey() override;

private:
    void PrepareStoredProgress();
    void ChooseLanguage();
    void SignInOnFirstOpening();
    void PostPendingScores();
    // A new account's progress starts over: only the first stage and none of the flags derived from
    // the old records, so the merge cannot mix two players' progress.
    void ResetLocalProgress();
    void WireDialogs();
    void ShowDialog(engine::GameObject* dialog, bool open);
    bool BackOneLevel();
};

}  // namespace game
