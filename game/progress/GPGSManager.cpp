/*
 * Creates the single manager object on demand and passes game requests on to its four parts, which
 * share one services client. GetInstance needs UseServices to have run before it, and makes the
 * parts before it publishes the instance. Operations that need a player ask GetAuthenticated first
 * and go no further when it returns false. Notices from the synchronisation and the leaderboards
 * come back through ShowNotice.
 */
#include "game/progress/GPGSManager.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/common/Notices.h"
#include "game/common/Preferences.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

namespace {

std::shared_ptr<GameServices>& ServicesSlot() {
    static std::shared_ptr<GameServices> services;
    return services;
}

void ShowNotice(const ServiceNotice& notice) {
    if (notice.key.empty())
        Notices::Get().DisplayNotification(notice.type, notice.text, notice.length);
    else
        Notices::Get().Notify(notice.type, notice.key, notice.length);
}

}  // namespace

// The parts keep the pointer they were made with, while Services() reads the slot each time.
// Replacing the client after GetInstance would leave the two on different clients.
void GPGSManager::UseServices(std::shared_ptr<GameServices> services) {
    ServicesSlot() = std::move(services);
}

GameServices& GPGSManager::Services() {
    if (!ServicesSlot())
        throw std::logic_error("GPGS Manager: no game services were set (GPGSManager::UseServices)");
    return *ServicesSlot();
}

GPGSManager* GPGSManager::GetInstance() {
    if (!Instance) {
        // Called for its exception: without a client it throws before a game object is created.
        Services();
        engine::GameObject* go = engine::GameObject::Create("GPGS Manager");
        engine::DontDestroyOnLoad(go);
        GPGSManager* manager = go->AddComponent<GPGSManager>();
        manager->MakeParts(ServicesSlot());
        Instance = manager;
    }
    return Instance;
}

void GPGSManager::MakeParts(std::shared_ptr<GameServices> services) {
    signIn_ = std::make_unique<SignInState>(services);
    sync_ = std::make_unique<CloudSync>(services, ShowNotice);
    // The configuration is passed as a function, so that making the parts does not load it; the
    // first board identifier asked for does.
    scores_ = std::make_unique<LeaderboardPosts>(
        services, [this]() -> const ServiceConfig& { return Config(); }, ShowNotice);
    achievements_ = std::make_unique<AchievementReports>(services);
}

const ServiceConfig& GPGSManager::Config() {
    if (!config_)
        config_ = ServiceConfig::Load();
    return *config_;
}

void GPGSManager::Start() {
    // A player who signed out stays out, and without internet there is nothing to sign in to: the
    // main menu shows how to sign in, or that the device is offline, instead.
    if (engine::Application::internetReachable && prefs::LOGGED_IN.Get() != 0)
        GetAuthenticated(true);
}

void GPGSManager::Update() {
    Services().Pump();
}

void GPGSManager::LogOut() {
    signIn_->LogOut();
    ShowNotice(ServiceNotice::Key(CloudNotificationType::POSITIVE, "LOGGED_OUT"));
}

std::string GPGSManager::GetSocialID() const {
    return Services().PlayerId();
}

// A request made while GetAuthenticated returns false is dropped, not queued, and its callback
// never runs.
void GPGSManager::OpenSavedGame(const std::string& fileName, bool showCloudNoti, Callback callback) {
    if (GetAuthenticated(true))
        sync_->OpenSavedGame(fileName, showCloudNoti, std::move(callback));
}

void GPGSManager::ForceUpdateCloud(const std::string& fileName, std::vector<StageInfo> stageInfoList,
                                   std::string updateTime) {
    if (GetAuthenticated(true))
        sync_->ForceUpdateCloud(fileName, std::move(stageInfoList), std::move(updateTime));
}

void GPGSManager::PostScore(int lboardType, const std::vector<StageInfo>& stageInfoList) {
    if (GetAuthenticated(true))
        scores_->PostScore(lboardType, stageInfoList);
}

void GPGSManager::PostPendingScores() {
    const bool first = prefs::FIRST_LBOARD_TO_BE_UPDATED.Get() == 1;
    const bool best = prefs::BEST_LBOARD_TO_BE_UPDATED.Get() == 1;
    // The sign-in is checked only when a board is pending, and with false, unlike the player's own
    // requests.
    if (!(first || best) || !GetAuthenticated(false))
        return;
    // First play alone gives 0, best play alone 1, both together 2. A flag goes back to 0 in
    // LeaderboardPosts::OnScorePosted on success, so a failed post stays pending.
    PostScore(first && best ? 2 : (best ? 1 : 0),
              SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY));
}

void GPGSManager::ReportAchievement(const std::string& ID) {
    if (GetAuthenticated(true))
        achievements_->ReportAchievement(ID);
}

void GPGSManager::ShowAchievement() {
    if (GetAuthenticated(true))
        achievements_->ShowAchievement();
}

}  // namespace game
