#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/services/CompletionQueue.h"
#include "game/services/GameServices.h"
#include "game/services/LocalGameServices.h"

namespace game {

// The local game services (on a database in memory unless given a file) with a script of what goes
// wrong around them: each call takes the next scripted outcome for its kind (the default: it goes
// through at once), logs itself, and completes on Pump. A failing outcome never reaches the local
// services; a delayed or held one reaches them when it is due or released, so a held commit writes
// when it is let go. The rules (best scores, saved-game versions) are the local services' own.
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

    // A sign-in that goes through signs in to `playerName`.
    ScriptedGameServices();
    explicit ScriptedGameServices(const std::filesystem::path& databaseFile);

    // The outcome of the next call of that kind; calls with none scripted take the default.
    void Script(Call call, Outcome outcome) { scripted_[call].push_back(outcome); }
    void SetDefault(Call call, Outcome outcome) { defaults_[call] = outcome; }

    // Held completions, oldest first, e.g. "CommitSavedGame STAGE_INFO_PACKAGE_2".
    std::vector<std::string> Held() const { return queue_.Held(); }
    bool Release(size_t index) { return queue_.Release(index); }
    bool DeliverNext() { return Release(0); }
    // Completions still to come, here and in the local services.
    size_t Waiting() const { return queue_.Waiting() + local_.Waiting(); }

    // Signs in at once, as --account does, or out, without a call of the game's.
    void SignInAs(const std::string& name) { local_.SignInAs(name); }
    void SetSignedIn(bool signedIn);
    LocalGameServices& local() { return local_; }
    LocalServiceDb& db() { return local_.db(); }
    // The signed-in player's saved game, and writing one over it as another device would.
    LocalServiceDb::SavedGame SavedGame(const std::string& name);
    void PutSavedGame(const std::string& name, const std::vector<uint8_t>& bytes);

    // Every call made, in order: "OpenSavedGame STAGE_INFO_PACKAGE_2", "ReportScore CgkI... 500003600".
    std::vector<std::string> callLog;
    bool reachable = true;
    std::string playerName = "Tester";
    int achievementViewsShown = 0;

    bool IsSignedIn() const override { return local_.IsSignedIn(); }
    void SignIn(std::function<void(SignInResult)> done) override;
    void SignOut() override;
    std::string PlayerId() const override { return local_.PlayerId(); }
    std::string PlayerName() const override { return local_.PlayerName(); }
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
    bool IsReachable() const override { return reachable && local_.IsReachable(); }
    void Pump() override;

private:
    Outcome Next(Call call);
    // Logs the call and takes its outcome: a failure or refusal is delivered to `failed` when due; a
    // success runs `forward` (the call to the local services) when due.
    void Queue(Call call, const std::string& label, std::function<void()> forward,
               std::function<void(const Outcome&)> failed);

    LocalGameServices local_;
    std::map<Call, std::deque<Outcome>> scripted_;
    std::map<Call, Outcome> defaults_;
    CompletionQueue queue_;
};

}  // namespace game
