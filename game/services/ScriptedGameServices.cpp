/*
 * Plays a game-services backend from memory with outcomes chosen by the test. Each asynchronous
 * call goes through Queue, which logs it, fixes its outcome through Next and hands a completion to
 * queue_. The public maps and flags are changed or read inside that completion, so a call sees the
 * state at delivery and not at the time it was made. SignOut and ShowAchievements bypass the queue
 * and act at once.
 */
#include "game/services/ScriptedGameServices.h"

#include "game/services/ScoreRanking.h"

namespace game {

namespace {
// Both parts are needed, because Outcome::Refuse() carries the status SUCCESS.
bool Succeeded(const ScriptedGameServices::Outcome& o) {
    return o.status == ServiceStatus::SUCCESS && !o.refused;
}
}  // namespace

// Scripted outcomes are used up in order, then the default for that kind applies, then plain
// success. After one scripted TIMEOUT for READ, the first read fails and the second succeeds.
ScriptedGameServices::Outcome ScriptedGameServices::Next(Call call) {
    auto& list = scripted_[call];
    if (list.empty())
        return defaults_.count(call) ? defaults_[call] : Outcome::Succeed();
    Outcome o = list.front();
    list.pop_front();
    return o;
}

void ScriptedGameServices::Queue(Call call, const std::string& label,
                                 std::function<void(const Outcome&)> completion) {
    callLog.push_back(label);
    Outcome o = Next(call);
    // Reachability is judged when the call is made, and the scripted outcome is used up even so.
    // Its delay or hold is kept, and a refusal stays a refusal.
    if (!reachable && !o.refused)
        o.status = ServiceStatus::NETWORK_ERROR;
    queue_.Add(label, o.held ? CompletionQueue::HELD : o.delayFrames, [o, completion] { completion(o); });
}

void ScriptedGameServices::SignIn(std::function<void(SignInResult)> done) {
    Queue(Call::SIGN_IN, "SignIn", [this, done](const Outcome& o) {
        // Tested before the status, which for a refusal reads SUCCESS.
        if (o.refused)
            return done(SignInResult::REFUSED);
        if (o.status != ServiceStatus::SUCCESS)
            return done(SignInResult::FAILED);
        // Set before the callback, so that PlayerId() already answers inside it.
        signedIn = true;
        done(SignInResult::SIGNED_IN);
    });
}

void ScriptedGameServices::SignOut() {
    callLog.push_back("SignOut");
    signedIn = false;
}

void ScriptedGameServices::OpenSavedGame(const std::string& name,
                                         std::function<void(ServiceStatus, SavedGameHandle)> done) {
    Queue(Call::OPEN, "OpenSavedGame " + name, [this, name, done](const Outcome& o) {
        // The lookup creates an unknown game at version 0, whatever the status.
        done(o.status, SavedGameHandle{name, savedGames[name].version});
    });
}

void ScriptedGameServices::ReadSavedGame(const SavedGameHandle& handle,
                                         std::function<void(ServiceStatus, std::vector<uint8_t>)> done) {
    Queue(Call::READ, "ReadSavedGame " + handle.name, [this, handle, done](const Outcome& o) {
        done(o.status, Succeeded(o) ? savedGames[handle.name].bytes : std::vector<uint8_t>{});
    });
}

void ScriptedGameServices::CommitSavedGame(const SavedGameHandle& handle, std::vector<uint8_t> bytes,
                                           const std::string& /*description*/, double /*playedSeconds*/,
                                           std::function<void(ServiceStatus, SavedGameHandle)> done) {
    Queue(Call::COMMIT, "CommitSavedGame " + handle.name,
          [this, handle, bytes = std::move(bytes), done](const Outcome& o) {
              // The handle's version is not compared: each successful commit replaces the bytes
              // and adds one, so a new game goes from 0 to 1. A failed one reports the unchanged
              // version.
              SavedGame& game = savedGames[handle.name];
              if (Succeeded(o)) {
                  game.bytes = bytes;
                  ++game.version;
              }
              done(o.status, SavedGameHandle{handle.name, game.version});
          });
}

void ScriptedGameServices::ReportScore(const std::string& leaderboardId, int64_t score,
                                       std::function<void(bool)> done) {
    Queue(Call::REPORT_SCORE, "ReportScore " + leaderboardId + " " + std::to_string(score),
          [this, leaderboardId, score, done](const Outcome& o) {
              // Signing out while the report is pending makes it fail, since signedIn is read at
              // delivery.
              if (Succeeded(o) && signedIn) {
                  auto& board = scores[leaderboardId];
                  auto it = board.find(playerId);
                  // A worse score is not stored, yet the report still counts as successful.
                  if (it == board.end() || score < it->second)
                      board[playerId] = score;
              }
              done(Succeeded(o) && signedIn);
          });
}

void ScriptedGameServices::LoadScores(const std::string& leaderboardId, int rowCount,
                                      std::function<void(ScorePage)> done) {
    Queue(Call::LOAD_SCORES, "LoadScores " + leaderboardId + " " + std::to_string(rowCount),
          [this, leaderboardId, rowCount, done](const Outcome& o) {
              if (!Succeeded(o))
                  return done(ScorePage{});
              std::vector<std::pair<std::string, int64_t>> rows(scores[leaderboardId].begin(),
                                                                scores[leaderboardId].end());
              // PlayerId() is empty while signed out, and the page then has no entry for the
              // player. An unknown board gives a valid page without rows.
              done(RankScores(rows, rowCount, PlayerId()));
          });
}

void ScriptedGameServices::LoadUsers(const std::vector<std::string>& ids,
                                     std::function<void(std::vector<PlayerProfile>)> done) {
    Queue(Call::LOAD_USERS, "LoadUsers " + std::to_string(ids.size()), [this, ids, done](const Outcome& o) {
        std::vector<PlayerProfile> found;
        if (Succeeded(o))
            for (const std::string& id : ids)
                if (auto it = profiles.find(id); it != profiles.end())
                    found.push_back({id, it->second});
        done(found);
    });
}

void ScriptedGameServices::ReportAchievement(const std::string& achievementId,
                                             std::function<void(bool)> done) {
    Queue(Call::REPORT_ACHIEVEMENT, "ReportAchievement " + achievementId,
          [this, achievementId, done](const Outcome& o) {
              if (Succeeded(o) && signedIn)
                  unlocked.insert(achievementId);
              done(Succeeded(o) && signedIn);
          });
}

void ScriptedGameServices::ShowAchievements() {
    callLog.push_back("ShowAchievements");
    ++achievementViewsShown;
}

}  // namespace game
