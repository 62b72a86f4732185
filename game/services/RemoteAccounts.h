#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// The accounts this device has signed in to on shared game-services servers, per server URL, and
// which one is signed in: a JSON file beside the preferences that only its owner can read, since it
// holds sign-in tokens. An account made in the game has a random key for its password, kept here
// as a refresh token would be; an account signed in with a password the player gave keeps only its
// token, and signs in again with that password when the token has expired.
class RemoteAccounts {
public:
    struct Account {
        std::string displayName;
        std::string playerId;
        std::string token;
        int64_t expiresAt = 0;  // Unix seconds
        std::string deviceKey;  // "" unless the account was made on this device
    };

    // A file that does not read is left as it is and named in `problem()`; the accounts of the
    // run are then kept in memory only.
    RemoteAccounts(std::filesystem::path file, std::string serverUrl);

    std::vector<Account> Accounts() const;
    std::optional<Account> Find(const std::string& displayName) const;
    std::optional<Account> SignedIn() const;
    const std::string& problem() const { return problem_; }

    // Adds or replaces the account of that display name, and keeps the file.
    void Remember(const Account& account);
    void SetSignedIn(const std::optional<std::string>& displayName);

private:
    nlohmann::json& Server();
    const nlohmann::json* ServerOrNull() const;
    void Save();

    std::filesystem::path file_;
    std::string url_;
    nlohmann::json doc_;
    std::string problem_;
};

}  // namespace game
