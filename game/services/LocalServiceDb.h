#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace game {

// The local game-services account store: one SQLite file with accounts and who is signed in,
// saved games per account and name with a version counter, two-or-more leaderboards of 64-bit
// scores and unlocked achievements. Every write is one transaction.
class LocalServiceDb {
public:
    struct Account {
        std::string id;  // "local-" + a number
        std::string name;
        std::string displayName;
    };
    struct SavedGame {
        std::string accountId;
        std::string name;
        int64_t version = 0;  // 0: never written
        std::vector<uint8_t> bytes;
        std::string description;
        double playedSeconds = 0.0;
    };
    struct CommitResult {
        bool conflict = false;  // the base version was not the current one: kept for the next open
        int64_t version = 0;
    };

    // Opens or creates the file; throws std::runtime_error naming it when it is not such a store.
    explicit LocalServiceDb(const std::filesystem::path& file);
    ~LocalServiceDb();
    LocalServiceDb(const LocalServiceDb&) = delete;
    LocalServiceDb& operator=(const LocalServiceDb&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The account named `name`, created (display name = name) when there is none.
    Account EnsureAccount(const std::string& name);
    std::vector<Account> Accounts();
    std::optional<Account> AccountById(const std::string& id);
    std::optional<Account> SignedIn();
    void SetSignedIn(const std::optional<std::string>& accountId);

    // Resolves a conflict left by a commit on an old version (the later write is kept, as the
    // unmerged version) and returns the saved game; version 0 and no bytes when never written.
    SavedGame OpenSavedGame(const std::string& accountId, const std::string& name);
    CommitResult Commit(const std::string& accountId, const std::string& name, int64_t baseVersion,
                        const std::vector<uint8_t>& bytes, const std::string& description,
                        double playedSeconds);
    std::vector<SavedGame> SavedGames();

    // Keeps the player's best (smallest) score on the board.
    void SubmitScore(const std::string& leaderboardId, const std::string& accountId, int64_t score);
    std::vector<std::pair<std::string, int64_t>> Scores(const std::string& leaderboardId);
    std::vector<std::string> Leaderboards();

    // The first unlock time stays; `unixSeconds` of a repeat is ignored.
    void Unlock(const std::string& accountId, const std::string& achievementId, int64_t unixSeconds);
    std::map<std::string, int64_t> Unlocked(const std::string& accountId);

private:
    void Exec(const char* sql);
    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
};

}  // namespace game
