/*
 * Answers the game's service requests from a local database but keeps the manner of a remote
 * service: results arrive through callbacks run from a queue that Pump drives. Requests that need
 * an account go through Later, which checks the account, reachability and the database in that
 * order when their turn comes. LoadScores and LoadUsers need no account and deliver what they
 * have, possibly nothing, when the read fails. The signed-in player is held both in account_ and
 * in the database, so a new object on the same file starts with the same player.
 */
#include "game/services/LocalGameServices.h"

#include <chrono>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/services/ScoreRanking.h"

namespace game {

namespace {
int64_t UnixSecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Runs `read` on the file; when the file fails under it (locked too long, a full disk) the request
// fails, as a server's would, and the game goes on. False then.
bool Guarded(const std::string& label, const std::function<void()>& read) {
    // Database errors are runtime_errors. A logic error, such as the invalid_argument for a
    // malformed account id, passes through to the caller.
    try {
        read();
        return true;
    } catch (const std::runtime_error& error) {
        engine::Log("Local game services: " + label + " failed: " + error.what());
        return false;
    }
}

}  // namespace

// db_ is declared before account_, so the database is open by the time SignedIn() reads it.
LocalGameServices::LocalGameServices(const std::filesystem::path& databaseFile)
    : db_(databaseFile), account_(db_.SignedIn()) {}

LocalGameServices::LocalGameServices() : account_(db_.SignedIn()) {}

bool LocalGameServices::IsReachable() const {
    return engine::Application::internetReachable;
}

// EnsureAccount throws before account_ is assigned, so a name that cannot be stored leaves the
// earlier sign-in in place.
void LocalGameServices::SignInAs(const std::string& name) {
    account_ = db_.EnsureAccount(name);
    db_.SetSignedIn(account_->id);
}

void LocalGameServices::Later(const std::string& label, std::function<std::function<void()>()> work,
                              std::function<void(ServiceStatus)> failed) {
    queue_.Add(label, 1, [this, label, work = std::move(work), failed = std::move(failed)] {
        // Checked when the work runs, not when it was requested: a sign-out in between ends here.
        // The work passed in dereferences account_ without a check of its own and relies on this.
        if (!account_)
            return failed(ServiceStatus::AUTHENTICATION_ERROR);
        if (!IsReachable())
            return failed(ServiceStatus::NETWORK_ERROR);
        std::function<void()> deliver;
        if (!Guarded(label, [&] { deliver = work(); }))
            return failed(ServiceStatus::INTERNAL_ERROR);
        // Run outside Guarded, so that an exception from the game's own callback is not reported
        // as a failure of the database.
        deliver();
    });
}

void LocalGameServices::SignIn(std::function<void(SignInResult)> done) {
    // Even an answer known at once goes through the queue, so `done` is reached the same way on
    // each path.
    auto finish = [this, done](SignInResult r) { queue_.Add("SignIn", 1, [done, r] { done(r); }); };
    // Comes before the reachability test: a player who is already signed in stays so while
    // offline.
    if (account_)
        return finish(SignInResult::SIGNED_IN);
    if (!IsReachable() || !askPlayer)
        return finish(SignInResult::FAILED);
    askPlayer(db_.Accounts(), [this, done](std::optional<std::string> chosen) {
        // Signed in with the answer, as a service's sign-in takes effect when it answers.
        queue_.Add("SignIn", 1, [this, done, chosen] {
            if (!chosen)
                return done(SignInResult::REFUSED);
            // Catches more than Guarded does, because EnsureAccount throws invalid_argument for a
            // name that is not UTF-8.
            try {
                SignInAs(*chosen);
            } catch (const std::exception& error) {
                engine::Log("Local game services: cannot sign in: " + std::string(error.what()));
                return done(SignInResult::FAILED);
            }
            engine::Log("Local game services: signed in as " + account_->displayName);
            done(SignInResult::SIGNED_IN);
        });
    });
}

// Takes effect at once, not through the queue; requests still waiting in Later then fail with
// AUTHENTICATION_ERROR.
void LocalGameServices::SignOut() {
    account_.reset();
    db_.SetSignedIn(std::nullopt);
}

void LocalGameServices::OpenSavedGame(const std::string& name,
                                      std::function<void(ServiceStatus, SavedGameHandle)> done) {
    Later(
        "OpenSavedGame " + name,
        [this, name, done] {
            // The version goes into the handle, and CommitSavedGame later compares it with the
            // stored one.
            const int64_t version = db_.OpenSavedGame(account_->id, name).version;
            return [name, done, version] { done(ServiceStatus::SUCCESS, {name, version}); };
        },
        [name, done](ServiceStatus status) {
            done(status, {name, 0});
        });
}

void LocalGameServices::ReadSavedGame(const SavedGameHandle& handle,
                                      std::function<void(ServiceStatus, std::vector<uint8_t>)> done) {
    Later(
        "ReadSavedGame " + handle.name,
        [this, handle, done] {
            // std::function copies its closure, so the bytes sit behind a shared pointer and can
            // be moved out on delivery. That empties them: the delivery works once.
            auto bytes =
                std::make_shared<std::vector<uint8_t>>(db_.OpenSavedGame(account_->id, handle.name).bytes);
            return [bytes, done] { done(ServiceStatus::SUCCESS, std::move(*bytes)); };
        },
        [done](ServiceStatus status) { done(status, {}); });
}

void LocalGameServices::CommitSavedGame(const SavedGameHandle& handle, std::vector<uint8_t> bytes,
                                        const std::string& description, double playedSeconds,
                                        std::function<void(ServiceStatus, SavedGameHandle)> done) {
    Later(
        "CommitSavedGame " + handle.name,
        [this, handle, bytes, description, playedSeconds, done] {
            // On a conflict the handle returned carries the stored version, not the caller's: base
            // 3 against a stored 5 gives CONFLICT and 5, with nothing written. The game has to
            // read and merge that version before it commits with the new handle.
            const auto result =
                db_.Commit(account_->id, handle.name, handle.version, bytes, description, playedSeconds);
            return [handle, done, result] {
                done(result.conflict ? ServiceStatus::CONFLICT : ServiceStatus::SUCCESS,
                     {handle.name, result.version});
            };
        },
        [handle, done](ServiceStatus status) { done(status, handle); });
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, int64_t score,
                                    std::function<void(bool)> done) {
    Later(
        "ReportScore " + leaderboardId,
        [this, leaderboardId, score, done] {
            // SubmitScore's result is dropped: `true` says that the score was handled, not that it
            // beat the player's best.
            db_.SubmitScore(leaderboardId, account_->id, score);
            return [done] { done(true); };
        },
        [done](ServiceStatus) { done(false); });
}

void LocalGameServices::LoadScores(const std::string& leaderboardId, int rowCount,
                                   std::function<void(ScorePage)> done) {
    const std::string label = "LoadScores " + leaderboardId;
    queue_.Add(label, 1, [this, label, leaderboardId, rowCount, done] {
        ScorePage page;
        // When unreachable or failing, the page is delivered as constructed. PlayerId() is empty
        // when nobody is signed in.
        if (IsReachable())
            Guarded(label, [&] { page = RankScores(db_.Scores(leaderboardId), rowCount, PlayerId()); });
        done(page);
    });
}

void LocalGameServices::LoadUsers(const std::vector<std::string>& ids,
                                  std::function<void(std::vector<PlayerProfile>)> done) {
    queue_.Add("LoadUsers", 1, [this, ids, done] {
        std::vector<PlayerProfile> profiles;
        if (IsReachable())
            Guarded("LoadUsers", [&] {
                // Unknown ids are left out, so the result can be shorter than `ids`; match
                // profiles by id, not by position.
                for (const std::string& id : ids)
                    if (auto account = db_.AccountById(id))
                        profiles.push_back({account->id, account->displayName});
            });
        done(profiles);
    });
}

void LocalGameServices::ReportAchievement(const std::string& achievementId, std::function<void(bool)> done) {
    Later(
        "ReportAchievement " + achievementId,
        [this, achievementId, done] {
            // The unlock time is taken when the work runs, not when the game reported the
            // achievement.
            db_.Unlock(account_->id, achievementId, UnixSecondsNow());
            return [done] { done(true); };
        },
        [done](ServiceStatus) { done(false); });
}

// Runs at once and without a reachability test. The view opens only after a successful read, so a
// failed one is not shown as an empty list.
void LocalGameServices::ShowAchievements() {
    if (!account_)
        return;
    if (!showAchievementView) {
        engine::Log("Local game services: no achievement view to show");
        return;
    }
    std::map<std::string, int64_t> unlocked;
    if (Guarded("ShowAchievements", [&] { unlocked = db_.Unlocked(account_->id); }))
        showAchievementView(unlocked);
}

}  // namespace game
