/*
 * Stands between the game and a local implementation of its services so a test can decide how each
 * call ends. A scripted call is logged, takes its next outcome, and is then forwarded to the local
 * services or answered with a failure, at once or after some frames in a queue. Pump moves both
 * the queue and the local services on. Signing out and showing achievements are logged but go
 * straight through.
 */
#include "tests/support/ScriptedGameServices.h"

namespace game {

ScriptedGameServices::ScriptedGameServices() {
    // Answers the sign-in question at once, without a dialog. The name is read when asked, so a
    // test may change playerName after construction.
    local_.askPlayer = [this](const auto&, auto answer) { answer(playerName); };
    local_.showAchievementView = [](const auto&) {};
}

ScriptedGameServices::ScriptedGameServices(const std::filesystem::path& databaseFile) : local_(databaseFile) {
    local_.askPlayer = [this](const auto&, auto answer) { answer(playerName); };
    local_.showAchievementView = [](const auto&) {};
}

// Changes the local state directly: nothing is logged and no scripted outcome is used up.
void ScriptedGameServices::SetSignedIn(bool signedIn) {
    if (signedIn)
        local_.SignInAs(playerName);
    else
        local_.SignOut();
}

LocalServiceDb::SavedGame ScriptedGameServices::SavedGame(const std::string& name) {
    return db().OpenSavedGame(PlayerId(), name);
}

void ScriptedGameServices::PutSavedGame(const std::string& name, const std::vector<uint8_t>& bytes) {
    // Passes the version the save has right now, so the write is based on the current state and
    // not on a handle the game opened earlier.
    db().Commit(PlayerId(), name, SavedGame(name).version, bytes, "written by another device", 0.0);
}

// Outcomes scripted for this call are used up first, in order. After them comes the call's
// default, if one is set, and otherwise success.
ScriptedGameServices::Outcome ScriptedGameServices::Next(Call call) {
    auto& list = scripted_[call];
    if (list.empty())
        return defaults_.count(call) ? defaults_[call] : Outcome::Succeed();
    Outcome o = list.front();
    list.pop_front();
    return o;
}

void ScriptedGameServices::Queue(Call call, const std::string& label, std::function<void()> forward,
                                 std::function<void(const Outcome&)> failed) {
    // Logged before the outcome is known, so failed, refused and held calls appear too.
    callLog.push_back(label);
    Outcome o = Next(call);
    // Being unreachable overrides a scripted success, but a refusal stays a refusal.
    if (!reachable && !o.refused)
        o.status = ServiceStatus::NETWORK_ERROR;
    const bool goesThrough = o.status == ServiceStatus::SUCCESS && !o.refused;
    // The local services answer a frame after they are asked: a delay of one asks them now.
    if (goesThrough && !o.held && o.delayFrames <= 1)
        return forward();
    // The local services' own frame counts towards a success, so it is taken off here: a delay of
    // 3 waits 2 frames in the queue, while a failure waits all 3. A held call ignores its delay.
    const int delay = o.held ? CompletionQueue::HELD : (goesThrough ? o.delayFrames - 1 : o.delayFrames);
    // Runs later, so the outcome and both callbacks are captured by value or moved in.
    queue_.Add(label, delay, [o, goesThrough, forward = std::move(forward), failed = std::move(failed)] {
        if (goesThrough)
            forward();
        else
            failed(o);
    });
}

void ScriptedGameServices::Pump() {
    // The queue goes first, so a call it forwards reaches the local services before their own
    // turn.
    queue_.Pump();
    local_.Pump();
}

void ScriptedGameServices::SignIn(std::function<void(SignInResult)> done) {
    Queue(
        Call::SIGN_IN, "SignIn", [this, done] { local_.SignIn(done); },
        [done](const Outcome& o) { done(o.refused ? SignInResult::REFUSED : SignInResult::FAILED); });
}

void ScriptedGameServices::SignOut() {
    callLog.push_back("SignOut");
    local_.SignOut();
}

void ScriptedGameServices::OpenSavedGame(const std::string& name,
                                         std::function<void(ServiceStatus, SavedGameHandle)> done) {
    Queue(
        Call::OPEN, "OpenSavedGame " + name, [this, name, done] { local_.OpenSavedGame(name, done); },
        [name, done](const Outcome& o) {
            // A failed open still hands back the name, so the caller can tell which save it was.
            done(o.status, SavedGameHandle{name, 0});
        });
}

void ScriptedGameServices::ReadSavedGame(const SavedGameHandle& handle,
                                         std::function<void(ServiceStatus, std::vector<uint8_t>)> done) {
    Queue(
        Call::READ, "ReadSavedGame " + handle.name,
        [this, handle, done] { local_.ReadSavedGame(handle, done); },
        [done](const Outcome& o) { done(o.status, {}); });
}

void ScriptedGameServices::CommitSavedGame(const SavedGameHandle& handle, std::vector<uint8_t> bytes,
                                           const std::string& description, double playedSeconds,
                                           std::function<void(ServiceStatus, SavedGameHandle)> done) {
    // The bytes move into the callback because the commit may run frames later. On failure the
    // caller gets back the handle it passed in.
    Queue(
        Call::COMMIT, "CommitSavedGame " + handle.name,
        [this, handle, bytes = std::move(bytes), description, playedSeconds, done] {
            local_.CommitSavedGame(handle, bytes, description, playedSeconds, done);
        },
        [handle, done](const Outcome& o) { done(o.status, handle); });
}

void ScriptedGameServices::ReportScore(const std::string& leaderboardId, int64_t score,
                                       std::function<void(bool)> done) {
    Queue(
        Call::REPORT_SCORE, "ReportScore " + leaderboardId + " " + std::to_string(score),
        [this, leaderboardId, score, done] { local_.ReportScore(leaderboardId, score, done); },
        [done](const Outcome&) { done(false); });
}

void ScriptedGameServices::LoadScores(const std::string& leaderboardId, int rowCount,
                                      std::function<void(ScorePage)> done) {
    // A failure arrives as a default-constructed page, so the callback runs either way.
    Queue(
        Call::LOAD_SCORES, "LoadScores " + leaderboardId + " " + std::to_string(rowCount),
        [this, leaderboardId, rowCount, done] { local_.LoadScores(leaderboardId, rowCount, done); },
        [done](const Outcome&) { done(ScorePage{}); });
}

void ScriptedGameServices::LoadUsers(const std::vector<std::string>& ids,
                                     std::function<void(std::vector<PlayerProfile>)> done) {
    // The log entry holds the number of ids, not the ids themselves.
    Queue(
        Call::LOAD_USERS, "LoadUsers " + std::to_string(ids.size()),
        [this, ids, done] { local_.LoadUsers(ids, done); }, [done](const Outcome&) { done({}); });
}

void ScriptedGameServices::ReportAchievement(const std::string& achievementId,
                                             std::function<void(bool)> done) {
    Queue(
        Call::REPORT_ACHIEVEMENT, "ReportAchievement " + achievementId,
        [this, achievementId, done] { local_.ReportAchievement(achievementId, done); },
        [done](const Outcome&) { done(false); });
}

void ScriptedGameServices::ShowAchievements() {
    callLog.push_back("ShowAchievements");
    // Counted here because the view callback set in the constructors does nothing.
    ++achievementViewsShown;
    local_.ShowAchievements();
}

}  // namespace game
