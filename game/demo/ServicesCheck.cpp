/*
 * Signs in and synchronises at start, rewrites the status line every frame from the current player
 * name, and turns button clicks into service or language calls. The result of a sign-in goes to a
 * callback that does not touch the scene; Update polls the player name and so picks up the change.
 */
#include "game/demo/ServicesCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/common/GameServiceRequests.h"
#include "game/progress/GPGSManager.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

namespace {
// As the main menu does at start: once signed in, bring the records in step and post what waits.
void SignInAndSynchronise() {
    GPGSManager* manager = GPGSManager::GetInstance();
    // The callback captures the manager alone, so it holds no pointer to the component, which a
    // language switch may replace by reloading the scene. A failed sign-in leaves both steps
    // undone.
    manager->GetAuthenticated(std::function<void(bool)>([manager](bool success) {
        if (!success)
            return;
        manager->OpenSavedGame(manager->Config().savedGame, true, nullptr);
        manager->PostPendingScores();
    }));
}
}  // namespace

void ServicesCheck::Start() {
    SignInAndSynchronise();
}

void ServicesCheck::Update() {
    const std::string name = GPGSManager::Services().PlayerName();
    // An empty player name counts as signed out. A text that is not found becomes an empty string,
    // so the name still shows.
    const std::string key = name.empty() ? "SERVICES_SIGNED_OUT" : "SERVICES_SIGNED_IN_AS";
    statusText->SetText(uiText->GetSingleUIText(key).value_or("") + (name.empty() ? "" : " " + name));
}

void ServicesCheck::OnSignInButtonClicked() {
    // Signed in already: the button switches accounts, which is not a sign-out of the player's.
    if (GPGSManager::Services().IsSignedIn())
        GPGSManager::Services().SignOut();
    SignInAndSynchronise();
}

void ServicesCheck::OnSignOutButtonClicked() {
    GameServiceRequests::Get().LogOut();
}

void ServicesCheck::OnAchievementsButtonClicked() {
    GameServiceRequests::Get().ShowAchievement();
}

void ServicesCheck::OnLanguageButtonClicked() {
    // Any current language other than Korean leads to Korean, so the button always lands on one of
    // the two.
    const std::string next = UITextManager::CurrentLanguage() == SaveAndLoad::LOCALIZATION_KOR
                                 ? SaveAndLoad::LOCALIZATION_ENG
                                 : SaveAndLoad::LOCALIZATION_KOR;
    UITextManager::ChangeLocalization(next);
    // Reloads the running scene by its own name. The language is changed first so that the scene
    // comes up again with it.
    engine::SceneManager::LoadScene(gameObject()->scene()->name);
}

void ServicesCheck::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("statusText", statusText);
    v("uiText", uiText);
    // The lambdas capture this, so they may be called only while the component lives.
    v.Method("OnSignInButtonClicked", [this] { OnSignInButtonClicked(); });
    v.Method("OnSignOutButtonClicked", [this] { OnSignOutButtonClicked(); });
    v.Method("OnAchievementsButtonClicked", [this] { OnAchievementsButtonClicked(); });
    v.Method("OnLanguageButtonClicked", [this] { OnLanguageButtonClicked(); });
}

}  // namespace game
