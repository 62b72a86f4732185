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
#include "game/services/RemoteAccounts.h"
#include "game/services/ServicesWorker.h"

namespace game {

// The game services of a shared server (quadview-services at `url`): accounts, saved games,
// leaderboards and achievements of every player who uses it. Requests run on a worker thread and
// complete through Pump. A server that cannot be reached fails the request as a network error or
// a timeout and changes nothing here: the player stays signed in, and the game tries again at its
// next synchronisation. Reachability follows engine::Application::internetReachable (--offline).
class HttpGameServices : public GameServices {
public:
    // The same hooks as the local services': the sign-in dialog lists the accounts this device
    // signed in to on the server, and a name it has not seen makes a new account.
    using AskPlayer = std::function<void(const std::vector<LocalServiceDb::Account>&,
                                         std::function<void(std::optional<std::string>)>)>;
    using ShowAchievementView = std::function<void(const std::map<std::string, int64_t>&)>;

    static constexpr auto TIMEOUT = std::chrono::seconds(5);

    // How a sign-in on the worker ended: the account it reached, or why not.
    struct SignInOutcome {
        SignInResult result = SignInResult::FAILED;
        std::optional<RemoteAccounts::Account> account;
        std::string why;  // for the log when it failed
    };

    // `accountsFile` keeps this device's sign-ins (RemoteAccounts); the account signed in there
    // for this server is signed in at once.
    HttpGameServices(const std::string& url, const std::filesystem::path& accountsFile);

    // Signs in to `name` without asking: with `password` when given (making the account when
    // the name is free; the password is never kept), else as an account of this device (made with
    // a new key when the device has none of that name).
    void SignInAs(const std::string& name, const std::optional<std::string>& password);

    AskPlayer askPlayer;
    ShowAchievementView showAchievementView;
    // Requests sent whose completion has not run yet.
    size_t Waiting() const { return worker_.Unfinished() + queue_.Waiting(); }

    bool IsSignedIn() const override { return account_.has_value(); }
    void SignIn(std::function<void(SignInResult)> done) override;
    void SignOut() override;
    std::string PlayerId() const override { return account_ ? account_->playerId : ""; }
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
    void Pump() override;

private:
    using Account = RemoteAccounts::Account;
    using SignInWork = std::function<SignInOutcome(HttpServicesClient&)>;
    // What a request on the worker found about the sign-in besides its answer.
    struct Session {
        std::optional<Account> renewed;  // signed in again with the device key
        bool ended = false;              // the token was refused and could not be renewed
    };

    // Starts a sign-in on the worker unless one runs; `done` waits for it.
    void StartSignIn(SignInWork work, std::function<void(SignInResult)> done);
    // Runs `work` on the worker for the waiters there are, and then tells them.
    void RunSignIn(SignInWork work);
    void FinishSignIn(const SignInOutcome& outcome);
    // Runs `request` on the worker as the signed-in player (renewing an expired token with the
    // device key), then `finish` with its reply on the main loop. Without a player or a
    // connection, `finish` gets a failed reply at once, on the next frame.
    void Request(const std::string& label,
                 std::function<HttpReply(HttpServicesClient&, const Account&)> request,
                 std::function<void(const HttpReply&)> finish);
    void Apply(const Session& session, const std::string& playerId);
    void Later(std::function<void()> completion) { queue_.Add("HttpGameServices", 1, std::move(completion)); }

    RemoteAccounts accounts_;
    std::optional<Account> account_;
    std::vector<std::function<void(SignInResult)>> signInWaiters_;  // non-empty while one runs
    // The saved game each open read, for the read that follows it.
    std::map<std::string, std::pair<int64_t, std::vector<uint8_t>>> opened_;
    CompletionQueue queue_;
    ServicesWorker worker_;
};

}  // namespace game
