#include "game/progress/GPGSManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StdCompat.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/common/Notices.h"
#include "game/common/Preferences.h"
#include "game/common/StageName.h"
#include "game/progress/CloudMerge.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

namespace {

std::shared_ptr<GameServices>& ServicesSlot() {
    static std::shared_ptr<GameServices> services;
    return services;
}

void Notify(CloudNotificationType type, const std::string& key) {
    Notices::Get().Notify(type, key);
}

void NotifyText(CloudNotificationType type, const std::string& text) {
    Notices::Get().DisplayNotification(type, text, CloudNotificationLength::NORMAL);
}

// The shortest text that reads back as the same float, as the game's logs print it.
std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string LocalDateTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%x %X", &local);
    return buffer;
}

bool IsExtraStage(const StageInfo& record) {
    const auto& name = record.GetStageName();
    return name && StageName(*name).IsExtra();
}

bool SameRecords(const std::vector<StageInfo>& a, const std::vector<StageInfo>& b) {
    auto same = [](const StageInfo& x, const StageInfo& y) {
        return x.GetStageName() == y.GetStageName() && x.GetIsCleared() == y.GetIsCleared() &&
               x.GetClearTime() == y.GetClearTime() && x.GetFirstClearTime() == y.GetFirstClearTime() &&
               x.GetUsedItemNum() == y.GetUsedItemNum() && x.GetTotalItemNum() == y.GetTotalItemNum() &&
               x.GetFirstUsedItemNum() == y.GetFirstUsedItemNum();
    };
    return std::is_permutation(a.begin(), a.end(), b.begin(), b.end(), same);
}

void StoreLoggedIn(SignInResult result) {
    // Only a refusal is a decision to be signed out; a failed or unanswered try leaves the last one.
    if (result == SignInResult::SIGNED_IN)
        prefs::LOGGED_IN.Set(1);
    if (result == SignInResult::REFUSED)
        prefs::LOGGED_IN.Set(0);
}

}  // namespace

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
        Services();
        engine::GameObject* go = engine::GameObject::Create("GPGS Manager");
        engine::DontDestroyOnLoad(go);
        Instance = go->AddComponent<GPGSManager>();
    }
    return Instance;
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

// --- sign-in -------------------------------------------------------------------------------------

void GPGSManager::StartSignIn(std::function<void(SignInResult)> then) {
    signInWaiters_.push_back(std::move(then));
    if (signInWaiters_.size() > 1)
        return;  // joins the sign-in already asking
    Services().SignIn([this](SignInResult result) {
        StoreLoggedIn(result);
        auto waiters = std::move(signInWaiters_);
        signInWaiters_.clear();
        for (auto& waiter : waiters) waiter(result);
    });
}

bool GPGSManager::GetAuthenticated(bool shouldRetry) {
    if (Services().IsSignedIn()) {
        prefs::LOGGED_IN.Set(1);
        return true;
    }
    // A sign-in that no player asked for may ask the player: only the main menu offers one. In a
    // stage or a midnight scene the dialog would cover the scene, so the operation goes without.
    if (shouldRetry && engine::SceneManager::ActiveSceneName() == StageName::MAIN_SCENE)
        StartSignIn([](SignInResult) {});
    return false;
}

bool GPGSManager::GetAuthenticated(std::function<void(SignInResult)> callback) {
    if (Services().IsSignedIn()) {
        callback(SignInResult::SIGNED_IN);
        if (prefs::LOGGED_IN.Get() != 1)
            prefs::LOGGED_IN.Set(1);
        return true;
    }
    StartSignIn(std::move(callback));
    return false;
}

bool GPGSManager::GetAuthenticated(std::function<void(bool)> callback) {
    return GetAuthenticated(std::function<void(SignInResult)>(
        [callback](SignInResult result) { callback(result == SignInResult::SIGNED_IN); }));
}

bool GPGSManager::GetAuthenticated(std::function<void(bool, bool)> callback) {
    if (Services().IsSignedIn()) {
        prefs::LOGGED_IN.Set(1);
        callback(true, true);
        return true;
    }
    StartSignIn([callback](SignInResult result) { callback(result == SignInResult::SIGNED_IN, false); });
    return false;
}

void GPGSManager::LogOut() {
    if (Services().IsSignedIn())
        Services().SignOut();
    prefs::LOGGED_IN.Set(0);
    Notify(CloudNotificationType::POSITIVE, "LOGGED_OUT");
}

std::string GPGSManager::GetSocialID() const {
    return Services().PlayerId();
}

// --- synchronisation -----------------------------------------------------------------------------

void GPGSManager::OpenSavedGame(const std::string& fileName, bool showCloudNoti, Callback callback) {
    if (!GetAuthenticated(true))
        return;
    SyncRequest request;
    request.fileName = fileName;
    request.showCloudNoti = showCloudNoti;
    if (callback)
        request.callbacks.push_back(std::move(callback));
    QueueSync(std::move(request));
}

void GPGSManager::ForceUpdateCloud(const std::string& fileName, std::vector<StageInfo> stageInfoList,
                                   std::string updateTime) {
    if (!GetAuthenticated(true))
        return;
    SyncRequest request;
    request.force = true;
    request.fileName = fileName;
    request.forcedList = std::move(stageInfoList);
    request.forcedTime = std::move(updateTime);
    QueueSync(std::move(request));
}

void GPGSManager::QueueSync(SyncRequest request) {
    // A merge waiting for the same saved game will read the newest records anyway: join it.
    if (!request.force && syncs_.size() > 1) {
        SyncRequest& last = syncs_.back();
        if (!last.force && last.fileName == request.fileName) {
            last.showCloudNoti = last.showCloudNoti || request.showCloudNoti;
            for (auto& c : request.callbacks) last.callbacks.push_back(std::move(c));
            return;
        }
    }
    syncs_.push_back(std::move(request));
    if (syncs_.size() == 1)
        RunSync();
}

void GPGSManager::RunSync() {
    const SyncRequest& request = syncs_.front();
    if (!Services().IsSignedIn())
        return EndSync();  // signed out while it waited
    if (request.force) {
        Services().OpenSavedGame(request.fileName, [this](ServiceStatus status, SavedGameHandle handle) {
            OnForceSavedDataOpened(status, handle);
        });
        return;
    }
    Services().OpenSavedGame(request.fileName, [this](ServiceStatus status, SavedGameHandle handle) {
        OnSavedDataOpened(status, handle);
    });
    engine::Log("OpenSavedGame");
}

void GPGSManager::EndSync() {
    syncs_.pop_front();
    if (!syncs_.empty())
        RunSync();
}

void GPGSManager::OnSavedDataOpened(ServiceStatus status, const SavedGameHandle& handle) {
    engine::Log(std::string("OnSavedDataOpened: ") + StatusName(status));
    if (status != ServiceStatus::SUCCESS)
        return EndSync();
    LoadGameData(handle);
}

void GPGSManager::LoadGameData(const SavedGameHandle& handle) {
    Services().ReadSavedGame(handle, [this, handle](ServiceStatus status, std::vector<uint8_t> bytes) {
        OnSavedGameDataRead(status, handle, bytes);
    });
}

void GPGSManager::OnSavedGameDataRead(ServiceStatus status, const SavedGameHandle& handle,
                                      const std::vector<uint8_t>& bytes) {
    engine::Log(std::string("OnSavedGameDataRead: ") + StatusName(status));
    if (status != ServiceStatus::SUCCESS)
        return EndSync();
    CompareAndUpdate(handle, bytes);
}

void GPGSManager::CompareAndUpdate(const SavedGameHandle& handle, const std::vector<uint8_t>& cloudData) {
    const bool showCloudNoti = syncs_.front().showCloudNoti;
    const std::string localTime = prefs::LATEST_UPDATE_TIME.Get();
    engine::Log("CompareAndUpdate - cloudData len: " + std::to_string(cloudData.size()));
    // The records as stored now, not as they were when the request was made.
    const auto local = SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
    auto written = [this](ServiceStatus status, const SavedGameHandle& h, bool noti) {
        OnSavedGameWritten(status, h, noti);
        EndSync();
    };
    if (cloudData.empty()) {
        UpdateCloudStageInfoList(local, localTime, handle, written, showCloudNoti);
        return;
    }
    StageInfoPackage cloud;
    try {
        cloud = std::get<StageInfoPackage>(DeserializeStoredValue(cloudData, StoredKind::PACKAGE));
    } catch (const std::runtime_error& error) {
        SetAsideUnreadable(handle, cloudData, error.what());
        return;
    }
    // The stamp has one-second steps: two changes in one second share it, so equal stamps mean
    // "nothing to do" only when the records agree too.
    if (cloud.GetLatestUpdateTime() == localTime) {
        engine::Log("Same latest update time: " + localTime);
        if (SameRecords(local, cloud.GetStageInfoList()))
            return EndSync();
        engine::Log("CompareAndUpdate - same stamp, different records: merging");
    }
    MergedStageInfo merged = MergeStageInfoLists(local, cloud.GetStageInfoList());
    const std::string updateTime = SaveAndLoad::GetCurrentTime();
    UpdateLocalStageInfoList(merged.finalStageInfoList, updateTime, merged.isAllCleared, merged.endingPlayed);
    UpdateCloudStageInfoList(merged.finalStageInfoList, updateTime, handle, written, showCloudNoti);
}

void GPGSManager::SetAsideUnreadable(const SavedGameHandle& handle, const std::vector<uint8_t>& cloudData,
                                     const std::string& error) {
    // Bytes we cannot read may be a newer game's: keep a copy under another name before the records
    // of this device take the saved game's place, and say so.
    const std::string aside = handle.name + ".unreadable-" + std::to_string(handle.version);
    engine::Log("CompareAndUpdate - the saved game " + handle.name + " does not read (" + error +
                "); its bytes are kept as " + aside);
    Notify(CloudNotificationType::NEGATIVE, "CLOUD_DATA_UNREADABLE");
    Services().OpenSavedGame(
        aside, [this, handle, cloudData, aside](ServiceStatus status, SavedGameHandle asideHandle) {
            if (status != ServiceStatus::SUCCESS) {
                engine::Log(std::string("Set aside ") + aside + ": " + StatusName(status));
                return EndSync();
            }
            Services().CommitSavedGame(
                asideHandle, cloudData, "Unreadable saved game kept aside", 0.0,
                [this, handle, aside](ServiceStatus committed, SavedGameHandle) {
                    engine::Log(std::string("Set aside ") + aside + ": " + StatusName(committed));
                    if (committed != ServiceStatus::SUCCESS)
                        return EndSync();
                    const auto local =
                        SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
                    UpdateCloudStageInfoList(
                        local, prefs::LATEST_UPDATE_TIME.Get(), handle,
                        [this](ServiceStatus s, const SavedGameHandle& h, bool noti) {
                            OnSavedGameWritten(s, h, noti);
                            EndSync();
                        },
                        syncs_.front().showCloudNoti);
                });
        });
}

void GPGSManager::UpdateLocalStageInfoList(const std::vector<StageInfo>& finalStageInfoList,
                                           const std::string& updateTime, bool isAllCleared,
                                           bool endingPlayed) {
    SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, finalStageInfoList);
    prefs::LATEST_UPDATE_TIME.Set(updateTime);
    prefs::IS_KAV_ALL_CLEARED.Set(isAllCleared ? 1 : 0);
    prefs::ENDING_PLAYED.Set(endingPlayed ? 1 : 0);
    engine::Log("UpdateLocalStageInfoList: " + updateTime);
    const SyncRequest& request = syncs_.front();
    if (request.showCloudNoti)
        Notify(CloudNotificationType::POSITIVE, "UPDATE_LOCAL");
    for (const Callback& callback : request.callbacks) callback();
}

void GPGSManager::UpdateCloudStageInfoList(
    const std::vector<StageInfo>& finalStageInfoList, const std::string& updateTime,
    const SavedGameHandle& handle,
    std::function<void(ServiceStatus, const SavedGameHandle&, bool)> completion, bool showCloudNoti) {
    double playedSeconds = 0.0;
    for (const StageInfo& record : finalStageInfoList)
        if (record.GetIsCleared())
            playedSeconds += record.GetClearTime();
    StageInfoPackage package;
    package.SetStageInfoList(finalStageInfoList);
    package.SetLatestUpdateTime(updateTime);
    Services().CommitSavedGame(handle, SerializeStoredValue(package), "Saved game at " + LocalDateTime(),
                               playedSeconds,
                               [completion, showCloudNoti](ServiceStatus status, SavedGameHandle written) {
                                   completion(status, written, showCloudNoti);
                               });
    engine::Log("UpdateCloudStageInfoList: " + updateTime);
}

void GPGSManager::OnSavedGameWritten(ServiceStatus status, const SavedGameHandle& /*handle*/,
                                     bool showCloudNoti) {
    if (status == ServiceStatus::SUCCESS) {
        engine::Log("OnSavedGameWritten: Success");
        if (showCloudNoti)
            Notify(CloudNotificationType::POSITIVE, "UPDATE_CLOUD_SUCCESS");
        return;
    }
    engine::Log(std::string("OnSavedGameWritten: ") + StatusName(status));
    if (showCloudNoti)
        Notify(CloudNotificationType::NEGATIVE, "UPDATE_CLOUD_FAILED");
}

void GPGSManager::OnForceSavedDataOpened(ServiceStatus status, const SavedGameHandle& handle) {
    if (status != ServiceStatus::SUCCESS) {
        NotifyText(CloudNotificationType::NEGATIVE, "Failed to open cloud data");
        return EndSync();
    }
    const SyncRequest& request = syncs_.front();
    UpdateCloudStageInfoList(
        request.forcedList, request.forcedTime, handle,
        [this](ServiceStatus written, const SavedGameHandle&, bool) {
            if (written == ServiceStatus::SUCCESS) {
                NotifyText(CloudNotificationType::POSITIVE, "Force cloud update succeed");
            } else {
                NotifyText(CloudNotificationType::NEGATIVE, "Force cloud update failed");
            }
            EndSync();
        },
        false);
}

// --- scores --------------------------------------------------------------------------------------

std::array<int64_t, 2> GPGSManager::CalculateScore(int lboardType,
                                                   const std::vector<StageInfo>& stageInfoList) {
    std::array<int64_t, 2> result{-1, -1};
    int64_t fpItems = 0;
    int64_t bpItems = 0;
    float fpTime = 0.0f;
    float bpTime = 0.0f;
    for (const StageInfo& record : stageInfoList) {
        if (!record.GetIsCleared() || IsExtraStage(record))
            continue;
        fpItems += record.GetFirstUsedItemNum();
        bpItems += record.GetUsedItemNum();
        fpTime += record.GetFirstClearTime();
        bpTime += record.GetClearTime();
    }
    auto score = [](int64_t items, float time) {
        const double whole = static_cast<double>(static_cast<int64_t>(time));
        return items * 1000000 + static_cast<int64_t>(std::min<double>(whole, MAX_CLEAR_TIME));
    };
    if (lboardType == 0 || lboardType == 2) {
        engine::Log("fpUsedItemNum: " + std::to_string(fpItems) + " / fpClearTime: " + FloatText(fpTime));
        int64_t s = score(fpItems, fpTime);
        engine::Log("First Play Score: " + std::to_string(s));
        result[0] = fpItems < MIN_USED_ITEM_NUM ? ERROR_CODE : s;
    }
    if (lboardType == 1 || lboardType == 2) {
        engine::Log("bpUsedItemNum: " + std::to_string(bpItems) + " / bpClearTime: " + FloatText(bpTime));
        int64_t s = score(bpItems, bpTime);
        engine::Log("Best Play Score: " + std::to_string(s));
        result[1] = bpItems < MIN_USED_ITEM_NUM ? ERROR_CODE : s;
    }
    return result;
}

void GPGSManager::PostScore(int lboardType, const std::vector<StageInfo>& stageInfoList) {
    if (!GetAuthenticated(true))
        return;
    Notify(CloudNotificationType::IDLE, "UPDATE_LBOARD_START");
    const auto scores = CalculateScore(lboardType, stageInfoList);
    const std::array<std::string, 2> boards{Config().firstPlayLeaderboard, Config().bestPlayLeaderboard};
    for (int board = 0; board < 2; ++board) {
        if (lboardType != board && lboardType != 2)
            continue;
        if (scores[board] == ERROR_CODE) {
            OnScorePosted(board, false);
            continue;
        }
        Services().ReportScore(boards[board], scores[board],
                               [this, board](bool success) { OnScorePosted(board, success); });
    }
}

void GPGSManager::OnScorePosted(int lboardType, bool success) {
    if (!success) {
        engine::Log(lboardType == 0 ? "OnScorePosted - First Play: Failed"
                                    : "OnScorePosted - Best Play: Failed");
        return;
    }
    if (lboardType == 0) {
        Notify(CloudNotificationType::POSITIVE, "UPDATE_FP_LBOARD_SUCCESS");
        engine::Log("OnScorePosted - First Play: Success");
        prefs::FIRST_LBOARD_TO_BE_UPDATED.Set(0);
        engine::Log("SetInt - First_LBOARD_TO_BE_UPDATED: 0");
    } else {
        Notify(CloudNotificationType::POSITIVE, "UPDATE_BP_LBOARD_SUCCESS");
        engine::Log("OnScorePosted - Bset Play: Success");
        prefs::BEST_LBOARD_TO_BE_UPDATED.Set(0);
        engine::Log("SetInt - BEST_LBOARD_TO_BE_UPDATED: 0");
    }
}

void GPGSManager::PostPendingScores() {
    const bool first = prefs::FIRST_LBOARD_TO_BE_UPDATED.Get() == 1;
    const bool best = prefs::BEST_LBOARD_TO_BE_UPDATED.Get() == 1;
    if (!(first || best) || !GetAuthenticated(false))
        return;
    PostScore(first && best ? 2 : (best ? 1 : 0),
              SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY));
}

void GPGSManager::LoadLeaderboard(LeaderboardType type, LeaderboardCallback callback) {
    const std::string& id =
        type == LeaderboardType::FIRST_PLAY ? Config().firstPlayLeaderboard : Config().bestPlayLeaderboard;
    Services().LoadScores(id, LBOARD_MAX_COUNT, [type, callback](ScorePage page) { callback(type, page); });
}

void GPGSManager::LoadUsers(LeaderboardType type, const ScorePage& page,
                            const std::vector<std::string>& userIDs, UsersCallback callback) {
    if (userIDs.empty()) {
        engine::Log("Load Users - userIDs is empty");
        callback(type, page, std::nullopt);
        return;
    }
    Services().LoadUsers(userIDs, [type, page, callback](std::vector<PlayerProfile> profiles) {
        callback(type, page, profiles);
    });
}

// --- achievements --------------------------------------------------------------------------------

void GPGSManager::ReportAchievement(const std::string& ID) {
    if (!GetAuthenticated(true))
        return;
    Services().ReportAchievement(ID, [ID](bool success) {
        engine::Log("Achievement - ID: " + ID + ", result: " + (success ? "True" : "False"));
    });
}

void GPGSManager::ShowAchievement() {
    if (GetAuthenticated(true))
        Services().ShowAchievements();
}

}  // namespace game
