#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/CompletionQueue.h"
#include "game/services/GameServices.h"
#include "game/services/LocalServiceDb.h"

namespace game {

// The game services on this machine: accounts, saved games, leaderboards and achievements kept in a
// database of their own (LocalServiceDb). A commit over a version the game did not read fails as
// CONFLICT and writes nothing. Reachability follows engine::Application::internetReachable
// (the desktop's --offline), and an unreachable service fails every request as a network error.
// A sign-in asks the player through `askPlayer` (the game's sign-in dialog); the achievement view is
// drawn by the game through `showAchievementView`.
class LocalGameServices : public GameServices {
public:
    // Gets the accounts and answers with the chosen account's name (a new name creates it), or none
    // when the player refused.
    using AskPlayer = std::function<void(const std::vector<LocalServiceDb::Account>&,
                                         std::function<void(std::optional<std::string>)>)>;
    // Gets the signed-in player's unlocked achievements: id → unlock time (Unix seconds).
    using ShowAchievementView = std::function<void(const std::map<std::string, int64_t>&)>;

    // The services of the file, with LocalServiceDb's care: a damaged file is set aside and a new one
    // begun; a file that is not a sound services file of ours is refused (engine::StoreFileError).
    explicit LocalGameServices(const std::filesystem::path& databaseFile);
    // On a database in memory, for tests.
    LocalGameServices();

    // Signs in to `name` at once, creating the account when needed (for --account, tests and tools).
    void SignInAs(const std::string& name);

    AskPlayer askPlayer;
    ShowAchievementView showAchievementView;
    LocalServiceDb& db() { return db_; }

    bool IsSignedIn() const override { return account_.has_value(); }
    void SignIn(std::function<void(SignInResult)> done) override;
    void SignOut() override;
    std::string PlayerId() const override { return account_ ? account_->id : ""; }
    std::string PlayerName() const override { return account_ ? account_->displayName : ""; }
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
    bool IsReachable() const override;
    void Pump() override { queue_.Pump(); }
    // Completions still to come.
    size_t Waiting() const { return queue_.Waiting(); }

private:
    // Runs `work` on the main loop a frame later, or `failed` with the status when the player is not
    // signed in by then, the service is unreachable, or the file fails under the work.
    // `work` reads or writes the file and returns the delivery, run after it.
    void Later(const std::string& label, std::function<std::function<void()>()> work,
               std::function<void(ServiceStatus)> failed);

    LocalServiceDb db_;
    std::optional<LocalServiceDb::Account> account_;
    CompletionQueue queue_;
};

}  // namespace game
