#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace server {

// Passwords are kept only as libsodium's Argon2id string (salt and cost inside it). Each hash
// takes `MEMORY` bytes for a good part of a tenth of a second, so at most `concurrent` run at once:
// a burst of sign-ins queues instead of taking the machine's memory.
class PasswordHasher {
public:
    static constexpr unsigned long long OPS = 2;           // libsodium's "interactive" cost
    static constexpr size_t MEMORY = 64ull * 1024 * 1024;  // and its memory
    explicit PasswordHasher(size_t concurrent);

    std::string Hash(const std::string& password);
    bool Verify(const std::string& hash, const std::string& password);
    // Spends a verification's time on nothing, so an unknown name answers as slowly as a known
    // one with a wrong password.
    void VerifyNothing(const std::string& password);

private:
    template <typename F>
    auto Gated(F&& work);

    size_t free_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::string decoy_;
};

// A new sign-in token: 32 random bytes as URL-safe Base64 (43 characters).
std::string NewToken();
// What the database keeps of a token: its SHA-256.
std::vector<uint8_t> TokenHash(const std::string& token);
// A new public player id: "p" and 16 random hex digits.
std::string NewPlayerId();

}  // namespace server
