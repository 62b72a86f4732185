#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/services/CompletionQueue.h"
#include "game/services/GameServices.h"

namespace game {

// A game-services backend for tests, held in memory: each call takes the next scripted outcome for
// its kind (success after one frame when none is scripted), logs itself, and completes on Pump.
//
//   ScriptedGameServices s;
//   s.Script(ScriptedGameServices::Call::READ, Outcome::Fail(ServiceStatus::TIMEOUT));
//   s.Script(ScriptedGameServices::Call::COMMIT, Outcome::Pending());
//   ... s.Held(); s.Release(0); s.DeliverNext();
class ScriptedGameServices : public GameServices {
public:
    enum class Call {
        SIGN_IN,
        OPEN,
        READ,
        COMMIT,
        REPORT_SCORE,
        LOAD_SCORES,
        LOAD_USERS,
        REPORT_ACHIEVEMENT
    };

    struct Outcome {
        ServiceStatus status = ServiceStatus::SUCCESS;
        int delayFrames = 1;
        bool held = false;     // waits for Release or DeliverNext
        bool refused = false;  // a sign-in the player declined

        static Outcome Succeed() { return {}; }
        static Outcome Fail(ServiceStatus s) { return {s, 1, false, false}; }
        static Outcome After(int frames) { return {ServiceStatus::SUCCESS, frames, false, false}; }
        static Outcome Pending(ServiceStatus s = ServiceStatus::SUCCESS) { return {s, 1, true, false}; }
        static Outcome Refuse() { return {ServiceStatus::SUCCESS, 1, false, true}; }
    };

    struct SavedGame {
        std::vector<uint8_t> bytes;
        int64_t version = 0;
    };

    // The outcome of the next call of that kind; calls with none scripted take the default.
    void Script(Call call, Outcome outcome) { scripted_[call].push_back(outcome); }
    void SetDefault(Call call, Outcome outcome) { defaults_[call] = outcome; }

    // Held completions, oldest first, e.g. "CommitSavedGame STAGE_INFO_PACKAGE_2".
    std::vector<std::string> Held() const { return queue_.Held(); }
    bool Release(size_t index) { return queue_.Release(index); }
    bool DeliverNext() { return Release(0); }
    size_t Waiting() const { return queue_.Waiting(); }

    // Every call made, in order: "OpenSavedGame STAGE_INFO_PACKAGE_2", "ReportScore CgkI... 500003600".
    std::vector<std::string> callLog;
    bool reachable = true;
    bool signedIn = false;
    std::string playerId = "g01234567890123456";
    std::string playerName = "Tester";
    std::map<std::string, SavedGame> savedGames;
    std::map<std::string, std::map<std::string, int64_t>> scores;  // board → player → best score
    std::set<std::string> unlocked;
    std::map<std::string, std::string> profiles;  // id → display name
    int achievementViewsShown = 0;

    bool IsSignedIn() const override { return signedIn; }
    void SignIn(std::function<void(SignInResult)> done) override;
    void SignOut() override;
    std::string PlayerId() const override { return signedIn ? playerId : ""; }
    std::string PlayerName() const override { return signedIn ? playerName : ""; }
    void OpenSavedGame(const std::string& name,
                       std::function<void(ServiceStatus, SavedGameHandle)> done) override;
    void ReadSavedGame(const SavedGameHandle& handle,
                       std::function<void(ServiceStatus, std::vector<uint8_t>)> done) override;
    void CommitSavedGame(const SavedGameHandle& handle, std::vector<uint8_t> bytes,
                         const std::string& description, double playedSeconds,
                         std::function<void(ServiceStatus, SavedGameHandle)> done) override;
    void ReportScore(const std::string& leaderboardId, int64_t score,
                     std::function<void(bool)> done) override;
    void LoadScores(const std::string& leaderboardId, int rowCount,
                    std::function<void(ScorePage)> done) override;
    void LoadUsers(const std::vector<std::string>& ids,
                   std::function<void(std::vector<PlayerProfile>)> done) override;
    void ReportAchievement(const std::string& achievementId, std::function<void(bool)> done) override;
    void ShowAchievements() override;
    bool IsReachable() const override { return reachable; }
    void Pump() override { queue_.Pump(); }

private:
    Outcome Next(Call call);
    // Queues `completion(outcome)` with the outcome's delay; an unreachable service fails the call.
    void Queue(Call call, const std::string& label, std::function<void(const Outcome&)> completion);

    std::map<Call, std::deque<Outcome>> scripted_;
    std::map<Call, Outcome> defaults_;
    CompletionQueue queue_;
};

}  // namespace game
