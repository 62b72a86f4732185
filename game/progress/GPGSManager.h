#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/GameServiceRequests.h"
#include "game/progress/LeaderboardType.h"
#include "game/progress/StageInfo.h"
#include "game/services/GameServices.h"
#include "game/services/ServiceConfig.h"

namespace game {

// The game's one door to the game services ("GPGS Manager", kept for the whole run): sign-in and
// sign-out with the outcome kept in "LOGGED_IN", the stage records kept in step with the cloud saved
// game, the two leaderboard scores, leaderboard pages and profiles, and achievements. Every request
// goes on in its completion, which the services deliver on a later frame.
//
// Synchronisations run one at a time: a request made while one is in flight waits its turn (joined
// with any other waiting request), and each merge reads the record list as stored when it merges.
class GPGSManager : public engine::Behaviour, public GameServiceRequests {
public:
    static constexpr int MAX_CLEAR_TIME = 999999;
    static constexpr int LBOARD_MAX_COUNT = 50;
    static constexpr int64_t ERROR_CODE = -404;
    static constexpr int MIN_USED_ITEM_NUM = 470;  // the leaderboard panel's floor of postable items

    using Callback = std::function<void()>;
    using LeaderboardCallback = std::function<void(LeaderboardType, const ScorePage&)>;
    using UsersCallback = std::function<void(LeaderboardType, const ScorePage&,
                                             const std::optional<std::vector<PlayerProfile>>&)>;

    static inline engine::Ref<GPGSManager> Instance;

    // The client every manager of the run talks to; set before the first GetInstance.
    static void UseServices(std::shared_ptr<GameServices> services);
    static GameServices& Services();
    static GPGSManager* GetInstance();

    // The identifiers read from the content on first use.
    const ServiceConfig& Config();

    bool GetAuthenticated(bool shouldRetry);
    // GetAuthenticated with the whole outcome, so that the menu can tell a player's "not now" from
    // a sign-in that failed: SIGNED_IN at once when signed in.
    bool GetAuthenticated(std::function<void(SignInResult)> callback);
    bool GetAuthenticated(std::function<void(bool)> callback) override;
    bool GetAuthenticated(std::function<void(bool success, bool prevAuthenticated)> callback);
    void LogOut() override;
    std::string GetSocialID() const override;

    // Synchronises the stored records with the saved game `fileName`. `callback` runs only when the
    // merge rewrote the local records.
    void OpenSavedGame(const std::string& fileName, bool showCloudNoti, Callback callback) override;
    // Overwrites the saved game with `stageInfoList` and `updateTime`, without merging.
    void ForceUpdateCloud(const std::string& fileName, std::vector<StageInfo> stageInfoList,
                          std::string updateTime);

    void PostScore(int lboardType, const std::vector<StageInfo>& stageInfoList);
    // The scores of the records on the board choice (0 first play, 1 best play, 2 both); -1 where
    // not computed, ERROR_CODE under MIN_USED_ITEM_NUM items.
    static std::array<int64_t, 2> CalculateScore(int lboardType, const std::vector<StageInfo>& stageInfoList);
    void OnScorePosted(int lboardType, bool success);
    // The main menu's retry: posts the boards whose pending flag is 1 when the player is signed in.
    void PostPendingScores() override;

    void LoadLeaderboard(LeaderboardType type, LeaderboardCallback callback);
    void LoadUsers(LeaderboardType type, const ScorePage& page, const std::vector<std::string>& userIDs,
                   UsersCallback callback);

    void ReportAchievement(const std::string& ID);
    void ShowAchievement() override;

    // Synchronisations waiting behind the running one, and whether one runs.
    size_t WaitingSyncs() const { return syncs_.empty() ? 0 : syncs_.size() - 1; }
    bool SyncRunning() const { return !syncs_.empty(); }

protected:
    void Start() override;
    void Update() override;

private:
    struct SyncRequest {
        bool force = false;
        std::string fileName;
        bool showCloudNoti = false;
        std::vector<Callback> callbacks;
        std::vector<StageInfo> forcedList;  // force only
        std::string forcedTime;
    };

    void StartSignIn(std::function<void(SignInResult)> then);
    void QueueSync(SyncRequest request);
    void RunSync();
    void EndSync();

    void OnSavedDataOpened(ServiceStatus status, const SavedGameHandle& handle);
    void LoadGameData(const SavedGameHandle& handle);
    void OnSavedGameDataRead(ServiceStatus status, const SavedGameHandle& handle,
                             const std::vector<uint8_t>& bytes);
    void CompareAndUpdate(const SavedGameHandle& handle, const std::vector<uint8_t>& cloudData);
    void UpdateLocalStageInfoList(const std::vector<StageInfo>& finalStageInfoList,
                                  const std::string& updateTime, bool isAllCleared, bool endingPlayed);
    void UpdateCloudStageInfoList(const std::vector<StageInfo>& finalStageInfoList,
                                  const std::string& updateTime, const SavedGameHandle& handle,
                                  std::function<void(ServiceStatus, const SavedGameHandle&, bool)> completion,
                                  bool showCloudNoti);
    void OnSavedGameWritten(ServiceStatus status, const SavedGameHandle& handle, bool showCloudNoti);
    void OnForceSavedDataOpened(ServiceStatus status, const SavedGameHandle& handle);
    void SetAsideUnreadable(const SavedGameHandle& handle, const std::vector<uint8_t>& cloudData,
                            const std::string& error);

    std::optional<ServiceConfig> config_;
    std::vector<std::function<void(SignInResult)>> signInWaiters_;  // non-empty while a sign-in runs
    std::deque<SyncRequest> syncs_;                                 // the front one runs
};

}  // namespace game
