#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/GameServiceRequests.h"
#include "game/progress/AchievementReports.h"
#include "game/progress/CloudSync.h"
#include "game/progress/LeaderboardPosts.h"
#include "game/progress/SignInState.h"
#include "game/records/StageInfo.h"
#include "game/scores/LeaderboardType.h"
#include "game/scores/ScoreRules.h"
#include "game/services/GameServices.h"
#include "game/services/ServiceConfig.h"

namespace game {

// The game's one door to the game services ("GPGS Manager", kept for the whole run). It holds the
// parts that do the work and checks the sign-in before each service operation:
// - SignInState: sign-in and sign-out, the outcome kept in "LOGGED_IN";
// - CloudSync: the stored records kept in step with the cloud saved game;
// - LeaderboardPosts: the two scores, their posts, leaderboard pages and profiles;
// - AchievementReports: achievements reported and shown.
// Their banners come as events, which the manager hands to the notification banner. The floors
// above the stored progress reach it through the GameServiceRequests seam.
class GPGSManager : public engine::Behaviour, public GameServiceRequests {
public:
    static constexpr int64_t MAX_CLEAR_TIME = scores::MAX_CLEAR_TIME;
    static constexpr int LBOARD_MAX_COUNT = LeaderboardPosts::LBOARD_MAX_COUNT;
    static constexpr int64_t ERROR_CODE = scores::ERROR_CODE;

    using Callback = CloudSync::Callback;
    using LeaderboardCallback = LeaderboardPosts::LeaderboardCallback;
    using UsersCallback = LeaderboardPosts::UsersCallback;

    static inline engine::Ref<GPGSManager> Instance;

    // The client every manager of the run talks to; set before the first GetInstance.
    static void UseServices(std::shared_ptr<GameServices> services);
    static GameServices& Services();
    static GPGSManager* GetInstance();

    // The identifiers read from the content on first use.
    const ServiceConfig& Config();

    bool GetAuthenticated(bool shouldRetry) { return signIn_->GetAuthenticated(shouldRetry); }
    // With the whole outcome, so that the menu can tell a player's "not now" from a failed sign-in.
    bool GetAuthenticated(std::function<void(SignInResult)> callback) {
        return signIn_->GetAuthenticated(std::move(callback));
    }
    bool GetAuthenticated(std::function<void(bool)> callback) override {
        return signIn_->GetAuthenticated(callback);
    }
    bool GetAuthenticated(std::function<void(bool success, bool prevAuthenticated)> callback) {
        return signIn_->GetAuthenticated(callback);
    }
    void LogOut() override;
    std::string GetSocialID() const override;

    // Synchronises the stored records with the saved game `fileName`. `callback` runs only when the
    // merge rewrote the local records.
    void OpenSavedGame(const std::string& fileName, bool showCloudNoti, Callback callback) override;
    // Overwrites the saved game with `stageInfoList` and `updateTime`, without merging.
    void ForceUpdateCloud(const std::string& fileName, std::vector<StageInfo> stageInfoList,
                          std::string updateTime);

    void PostScore(int lboardType, const std::vector<StageInfo>& stageInfoList);
    static std::array<int64_t, 2> CalculateScore(int lboardType,
                                                 const std::vector<StageInfo>& stageInfoList) {
        return LeaderboardPosts::CalculateScore(lboardType, stageInfoList);
    }
    void OnScorePosted(int lboardType, bool success) { scores_->OnScorePosted(lboardType, success); }
    // The main menu's retry: posts the boards whose pending flag is 1 when the player is signed in.
    void PostPendingScores() override;

    void LoadLeaderboard(LeaderboardType type, LeaderboardCallback callback) {
        scores_->LoadLeaderboard(type, std::move(callback));
    }
    void LoadUsers(LeaderboardType type, const ScorePage& page, const std::vector<std::string>& userIDs,
                   UsersCallback callback) {
        scores_->LoadUsers(type, page, userIDs, std::move(callback));
    }

    void ReportAchievement(const std::string& ID);
    void ShowAchievement() override;

    size_t WaitingSyncs() const { return sync_->WaitingSyncs(); }
    bool SyncRunning() const { return sync_->SyncRunning(); }

protected:
    void Start() override;
    void Update() override;

private:
    // The parts over the run's services; made by GetInstance with the object.
    void MakeParts(std::shared_ptr<GameServices> services);

    std::optional<ServiceConfig> config_;
    std::unique_ptr<SignInState> signIn_;
    std::unique_ptr<CloudSync> sync_;
    std::unique_ptr<LeaderboardPosts> scores_;
    std::unique_ptr<AchievementReports> achievements_;
};

}  // namespace game
