#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "server/Postgres.h"

namespace server {

// The services' data in PostgreSQL, one function per thing a request does. Every value is a bound
// parameter; each function is one statement or one transaction, so concurrent requests never
// see half of another's change.
namespace store {

struct Account {
    int64_t id = 0;
    std::string playerId;
    std::string displayName;
    std::string passwordHash;  // filled by FindAccount only
};

struct Session {
    Account account;
    int64_t expiresAt = 0;  // Unix seconds
};

struct SavedGame {
    std::string name;
    int64_t version = 0;  // 0: never written
    std::vector<uint8_t> bytes;
    std::string description;
    double playedSeconds = 0.0;
    int64_t updatedAt = 0;  // Unix seconds; 0 when never written
};

struct Stale {
    SavedGame current;
};

struct RankedEntry {
    int64_t rank = 0;
    std::string playerId;
    int64_t value = 0;
};

// Creates the account, or none when the display name is taken. Throws DatabaseError "23505" on
// the (unlikely) clash of two random player ids, for the caller to try another.
std::optional<Account> CreateAccount(PgConnection& db, const std::string& displayName,
                                     const std::string& playerId, const std::string& passwordHash);
std::optional<Account> FindAccount(PgConnection& db, const std::string& displayName);

// Keeps a token hash for the account until `lifetimeSeconds` from now, and drops the account's
// expired ones; returns the expiry.
int64_t CreateSession(PgConnection& db, int64_t accountId, const std::vector<uint8_t>& tokenHash,
                      int64_t lifetimeSeconds);
// The session of a token hash that has not expired.
std::optional<Session> FindSession(PgConnection& db, const std::vector<uint8_t>& tokenHash);
void DeleteSession(PgConnection& db, const std::vector<uint8_t>& tokenHash);

SavedGame ReadSavedGame(PgConnection& db, int64_t accountId, const std::string& name);
// Writes version `baseVersion` + 1 when `baseVersion` is the current version (0: never written);
// otherwise changes nothing and returns the current saved game.
std::variant<int64_t, Stale> CommitSavedGame(PgConnection& db, int64_t accountId, const std::string& name,
                                             int64_t baseVersion, const std::vector<uint8_t>& bytes,
                                             const std::string& description, double playedSeconds);

// Keeps the smaller of the player's best and `value`; returns the best.
int64_t PostScore(PgConnection& db, const std::string& leaderboard, const Account& account, int64_t value);
// The board's first `limit` entries in score order, ties by player id, each ranked: 1 + the number
// of better scores, so equal scores share a rank (1, 1, 3).
std::vector<RankedEntry> TopScores(PgConnection& db, const std::string& leaderboard, int limit);
// The account's entry with its rank (1 + the number of better scores), or none.
std::optional<RankedEntry> PlayerEntry(PgConnection& db, const std::string& leaderboard, int64_t accountId);
// Display names by player id, for the ids that exist.
std::vector<std::pair<std::string, std::string>> Profiles(PgConnection& db,
                                                          const std::vector<std::string>& playerIds);

// Records the unlock; the first unlock time stays. Returns (unlock time, newly unlocked).
std::pair<int64_t, bool> Unlock(PgConnection& db, int64_t accountId, const std::string& achievement);
// Achievement → unlock time (Unix seconds).
std::map<std::string, int64_t> Achievements(PgConnection& db, int64_t accountId);

}  // namespace store
}  // namespace server
