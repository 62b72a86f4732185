/*
 * Answers sign-in, saved game, score and achievement requests from a local database, with results
 * delivered through the completion queue on a later frame. Requests that need an account go
 * through Later, which chooses between work and failure when the queue runs it, not when the
 * request is made. Score and user lookups need no account, so they queue themselves and answer
 * with an empty result when unreachable. The signed-in account is held both in account_ and in the
 * database, and signing in or out updates both.
 */
#include "game/services/LocalGameServices.h"

#include <chrono>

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

// A file that is not a services database is kept under another name, and a fresh one begun, so the
// game starts and nothing is lost.
const std::filesystem::path& SetAsideIfUnreadable(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file))
        return file;
    try {
        // The trial object lives only inside this block, so it is destroyed before db_ opens the
        // same file.
        LocalServiceDb check(file);
        return file;
    } catch (const std::runtime_error& error) {
        const int64_t stamp = UnixSecondsNow();
        std::filesystem::path aside = file;
        // The suffix goes after the whole file name, extension included: "a.db" at second 5
        // becomes "a.db.unreadable-5".
        aside += ".unreadable-" + std::to_string(stamp);
        std::filesystem::rename(file, aside);
        engine::Log("Local game services: " + file.string() + " does not read (" + error.what() +
                    "); kept as " + aside.string() + ", a new one begun");
        return file;
    }
}
}  // namespace

// Members are initialised in the order they are declared, db_ before account_. The file is
// therefore checked before it is opened, and the stored sign-in is read from a database that is
// already open.
LocalGameServices::LocalGameServices(const std::filesystem::path& databaseFile)
    : db_(SetAsideIfUnreadable(databaseFile)), account_(db_.SignedIn()) {}

bool LocalGameServices::IsReachable() const {
    return engine::Application::internetReachable;
}

void LocalGameServices::SignInAs(const std::string& name) {
    account_ = db_.EnsureAccount(name);
    db_.SetSignedIn(account_->id);
}

void LocalGameServices::Later(const std::string& label, std::function<void()> work,
                              std::function<void()> failed) {
    queue_.Add(label, 1, [this, work = std::move(work), failed = std::move(failed)] {
        // Tested when the queue runs, so work may use account_ without checking it again. A
        // sign-out or lost connection after the request makes it fail, and work applies to
        // whichever account is signed in at this moment.
        if (IsReachable() && account_) {
            work();
        } else {
            failed();
        }
    });
}

void LocalGameServices::SignIn(std::function<void(SignInResult)> done) {
    // Every outcome goes through finish, which queues the answer. Even if the dialog answers at
    // once, done runs from a later Pump and not inside SignIn.
    auto finish = [this, done](SignInResult r) { queue_.Add("SignIn", 1, [done, r] { done(r); }); };
    if (account_)
        return finish(SignInResult::SIGNED_IN);
    // An unset askPlayer has to be caught here, because calling an empty std::function throws.
    if (!IsReachable() || !askPlayer)
        return finish(SignInResult::FAILED);
    askPlayer(db_.Accounts(), [this, finish](std::optional<std::string> chosen) {
        if (!chosen)
            return finish(SignInResult::REFUSED);
        // The account is set before the answer is queued, so IsSignedIn() is already true in the
        // frames before done runs.
        SignInAs(*chosen);
        engine::Log("Local game services: signed in as " + account_->displayName);
        finish(SignInResult::SIGNED_IN);
    });
}

void LocalGameServices::SignOut() {
    // Requests already waiting in Later find no account when they run, unless a new sign-in comes
    // first, and take their failure path.
    account_.reset();
    db_.SetSignedIn(std::nullopt);
}

void LocalGameServices::OpenSavedGame(const std::string& name,
                                      std::function<void(ServiceStatus, SavedGameHandle)> done) {
    Later(
        "OpenSavedGame " + name,
        [this, name, done] {
            done(ServiceStatus::SUCCESS, {name, db_.OpenSavedGame(account_->id, name).version});
        },
        [this, name, done] {
            // Failure has two possible causes, told apart by the account: if there is one, the
            // connection was missing. When both are missing, the authentication error is the one
            // reported. Reads and commits use the same test.
            done(account_ ? ServiceStatus::NETWORK_ERROR : ServiceStatus::AUTHENTICATION_ERROR, {name, 0});
        });
}

void LocalGameServices::ReadSavedGame(const SavedGameHandle& handle,
                                      std::function<void(ServiceStatus, std::vector<uint8_t>)> done) {
    Later(
        "ReadSavedGame " + handle.name,
        [this, handle, done] {
            // Looks the game up again by name, so the bytes are those stored when the read runs;
            // handle.version plays no part.
            LocalServiceDb::SavedGame game = db_.OpenSavedGame(account_->id, handle.name);
            done(ServiceStatus::SUCCESS, std::move(game.bytes));
        },
        [this, done] {
            done(account_ ? ServiceStatus::NETWORK_ERROR : ServiceStatus::AUTHENTICATION_ERROR, {});
        });
}

void LocalGameServices::CommitSavedGame(const SavedGameHandle& handle, std::vector<uint8_t> bytes,
                                        const std::string& description, double playedSeconds,
                                        std::function<void(ServiceStatus, SavedGameHandle)> done) {
    Later(
        "CommitSavedGame " + handle.name,
        [this, handle, bytes, description, playedSeconds, done] {
            // handle.version tells the database which version the caller's bytes were based on.
            // The answer carries the version the commit returned, while a failed request gives the
            // caller's handle back unchanged.
            auto result =
                db_.Commit(account_->id, handle.name, handle.version, bytes, description, playedSeconds);
            // A commit on an old version is kept and settled at the next open, as the service does.
            done(ServiceStatus::SUCCESS, {handle.name, result.version});
        },
        [this, handle, done] {
            done(account_ ? ServiceStatus::NETWORK_ERROR : ServiceStatus::AUTHENTICATION_ERROR, handle);
        });
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, int64_t score,
                                    std::function<void(bool)> done) {
    Later(
        "ReportScore " + leaderboardId,
        [this, leaderboardId, score, done] {
            db_.SubmitScore(leaderboardId, account_->id, score);
            done(true);
        },
        [done] { done(false); });
}

void LocalGameServices::LoadScores(const std::string& leaderboardId, int rowCount,
                                   std::function<void(ScorePage)> done) {
    queue_.Add("LoadScores " + leaderboardId, 1, [this, leaderboardId, rowCount, done] {
        if (!IsReachable())
            return done(ScorePage{});
        // PlayerId() is asked when the queue runs and is "" when signed out, so the ranking then
        // gets no player's id to look for.
        done(RankScores(db_.Scores(leaderboardId), rowCount, PlayerId()));
    });
}

void LocalGameServices::LoadUsers(const std::vector<std::string>& ids,
                                  std::function<void(std::vector<PlayerProfile>)> done) {
    queue_.Add("LoadUsers", 1, [this, ids, done] {
        std::vector<PlayerProfile> profiles;
        if (IsReachable())
            for (const std::string& id : ids)
                if (auto account = db_.AccountById(id))
                    profiles.push_back({account->id, account->displayName});
        done(profiles);
    });
}

void LocalGameServices::ReportAchievement(const std::string& achievementId, std::function<void(bool)> done) {
    Later(
        "ReportAchievement " + achievementId,
        [this, achievementId, done] {
            db_.Unlock(account_->id, achievementId, UnixSecondsNow());
            done(true);
        },
        [done] { done(false); });
}

// Acts at once instead of through the queue, and does not ask whether the service is reachable.
// Without a signed-in account it does nothing, which also keeps the account_ access below valid.
void LocalGameServices::ShowAchievements() {
    if (!account_)
        return;
    if (!showAchievementView) {
        engine::Log("Local game services: no achievement view to show");
        return;
    }
    showAchievementView(db_.Unlocked(account_->id));
}

}  // namespace game
