#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// How a saved-game request ended: success or a named failure.
enum class ServiceStatus {
    SUCCESS,
    NETWORK_ERROR,
    AUTHENTICATION_ERROR,
    CONFLICT,
    TIMEOUT,
    INTERNAL_ERROR,
    BAD_INPUT
};

// "SUCCESS", "NETWORK_ERROR", ...: the name the logs show.
const char* StatusName(ServiceStatus status);

// How a sign-in ended. Only REFUSED means the player said no; FAILED is "could not ask or reach".
enum class SignInResult { SIGNED_IN, REFUSED, FAILED };

struct SavedGameHandle {
    std::string name;
    int64_t version = 0;  // the version the open found; a commit on an older one is a conflict
};

struct ScoreEntry {
    int64_t rank = 0;  // equal values share a rank
    std::string playerId;
    int64_t value = 0;
};

struct ScorePage {
    bool valid = false;
    std::vector<ScoreEntry> scores;
    std::optional<ScoreEntry> playerScore;  // the signed-in player's own entry, wherever it ranks
};

struct PlayerProfile {
    std::string id;
    std::string displayName;
};

// The game's view of an online game-services client. Every completion reaches the game on the main
// loop, from Pump, at least one frame after the call that asked for it, never inside that call.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(std::function<void(SignInResult)> done) = 0;
    virtual void SignOut() = 0;
    virtual std::string PlayerId() const = 0;    // "" when signed out
    virtual std::string PlayerName() const = 0;  // "" when signed out

    virtual void OpenSavedGame(const std::string& name,
                               std::function<void(ServiceStatus, SavedGameHandle)> done) = 0;
    // Bytes of a saved game never written: an empty array.
    virtual void ReadSavedGame(const SavedGameHandle& handle,
                               std::function<void(ServiceStatus, std::vector<uint8_t>)> done) = 0;
    // Writes version handle.version + 1. A handle whose version is no longer the stored one (another
    // device committed since it was opened) fails as CONFLICT and writes nothing; the answer's handle
    // tells the stored version.
    virtual void CommitSavedGame(const SavedGameHandle& handle, std::vector<uint8_t> bytes,
                                 const std::string& description, double playedSeconds,
                                 std::function<void(ServiceStatus, SavedGameHandle)> done) = 0;

    // The board keeps each player's best score (scores::IsBetterScore: the smaller).
    virtual void ReportScore(const std::string& leaderboardId, int64_t score,
                             std::function<void(bool)> done) = 0;
    virtual void LoadScores(const std::string& leaderboardId, int rowCount,
                            std::function<void(ScorePage)> done) = 0;
    // The profiles of the known ids among `ids`, in the order asked.
    virtual void LoadUsers(const std::vector<std::string>& ids,
                           std::function<void(std::vector<PlayerProfile>)> done) = 0;

    virtual void ReportAchievement(const std::string& achievementId, std::function<void(bool)> done) = 0;
    virtual void ShowAchievements() = 0;

    virtual bool IsReachable() const = 0;

    // Delivers the completions that are due; called once a frame by the game.
    virtual void Pump() = 0;
};

}  // namespace game
