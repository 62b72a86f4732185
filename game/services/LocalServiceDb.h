#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/StoreFile.h"

struct sqlite3;

namespace game {

// The local game-services account store: one SQLite file with accounts and who is signed in,
// saved games per account and name with a version counter, two-or-more leaderboards of 64-bit
// scores and unlocked achievements. Every write is one transaction. The file gets the preference
// file's care (engine::StoreFile); every failure throws std::runtime_error naming it.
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
        bool conflict = false;  // the base version was not the current one: nothing was written
        int64_t version = 0;    // the version now stored
    };

    // Opens the file (READ_WRITE creates it); throws engine::StoreFileError when it is refused.
    explicit LocalServiceDb(const std::filesystem::path& file,
                            engine::StoreFile::Access access = engine::StoreFile::Access::READ_WRITE);
    // A store in memory, for tests.
    LocalServiceDb();
    ~LocalServiceDb();
    LocalServiceDb(const LocalServiceDb&) = delete;
    LocalServiceDb& operator=(const LocalServiceDb&) = delete;

    const std::filesystem::path& path() const;

    // The account named `name`, created (display name = name) when there is none. A name that is
    // not UTF-8 text is refused (std::invalid_argument).
    Account EnsureAccount(const std::string& name);
    std::vector<Account> Accounts();
    std::optional<Account> AccountById(const std::string& id);
    std::optional<Account> SignedIn();
    void SetSignedIn(const std::optional<std::string>& accountId);

    // The saved game; version 0 and no bytes when never written.
    SavedGame OpenSavedGame(const std::string& accountId, const std::string& name);
    // Writes version baseVersion + 1 when baseVersion is the stored one; refuses (conflict, nothing
    // written) a commit over a version its writer did not read.
    CommitResult Commit(const std::string& accountId, const std::string& name, int64_t baseVersion,
                        const std::vector<uint8_t>& bytes, const std::string& description,
                        double playedSeconds);
    // False when there was none.
    bool DeleteSavedGame(const std::string& accountId, const std::string& name);
    std::vector<SavedGame> SavedGames();

    // Keeps the player's best score on the board (scores::IsBetterScore); true when `score` is it now.
    bool SubmitScore(const std::string& leaderboardId, const std::string& accountId, int64_t score);
    std::vector<std::pair<std::string, int64_t>> Scores(const std::string& leaderboardId);
    std::vector<std::string> Leaderboards();

    // The first unlock time stays; `unixSeconds` of a repeat is ignored.
    void Unlock(const std::string& accountId, const std::string& achievementId, int64_t unixSeconds);
    std::map<std::string, int64_t> Unlocked(const std::string& accountId);

private:
    std::unique_ptr<engine::StoreFile> file_;
    sqlite3* db_ = nullptr;
};

}  // namespace game
