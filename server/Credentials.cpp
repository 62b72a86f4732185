/*
 * Hashes passwords with libsodium and makes random tokens and player ids. Gated lets a limited
 * number of hashes run at once and queues the rest, and both Hash and Verify go through it. Tokens
 * get a plain SHA-256 instead, which is the same each time and so can be looked up.
 */
#include "server/Credentials.h"

#include <sodium.h>

#include <stdexcept>

namespace server {

namespace {
void EnsureSodium() {
    // A static local is initialized once even when threads race, and later calls only read the
    // result.
    static const int ready = sodium_init();
    if (ready < 0)
        throw std::runtime_error("libsodium could not start");
}
}  // namespace

// Zero would make the Hash call below wait forever for a slot, so it counts as one. That call must
// come after `free_` is set and libsodium is started.
PasswordHasher::PasswordHasher(size_t concurrent) : free_(concurrent == 0 ? 1 : concurrent) {
    EnsureSodium();
    decoy_ = Hash("a password nobody has");
}

template <typename F>
auto PasswordHasher::Gated(F&& work) {
    {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [this] { return free_ > 0; });
        --free_;
    }
    // The destructor frees the slot when `work` returns and also when it throws, as Hash does when
    // memory runs out.
    struct Release {
        PasswordHasher* self;
        ~Release() {
            std::lock_guard lock(self->mutex_);
            ++self->free_;
            self->freed_.notify_one();
        }
    } release{this};
    return work();
}

std::string PasswordHasher::Hash(const std::string& password) {
    return Gated([&] {
        char out[crypto_pwhash_STRBYTES];
        if (crypto_pwhash_str(out, password.data(), password.size(), OPS, MEMORY) != 0)
            throw std::runtime_error("out of memory for a password hash");
        return std::string(out);
    });
}

bool PasswordHasher::Verify(const std::string& hash, const std::string& password) {
    return Gated(
        [&] { return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0; });
}

void PasswordHasher::VerifyNothing(const std::string& password) {
    Verify(decoy_, password);
}

std::string NewToken() {
    EnsureSodium();
    unsigned char raw[32];
    randombytes_buf(raw, sizeof raw);
    char text[sodium_base64_ENCODED_LEN(sizeof raw, sodium_base64_VARIANT_URLSAFE_NO_PADDING)];
    sodium_bin2base64(text, sizeof text, raw, sizeof raw, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    return text;
}

std::vector<uint8_t> TokenHash(const std::string& token) {
    std::vector<uint8_t> hash(crypto_hash_sha256_BYTES);
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(token.data()), token.size());
    return hash;
}

std::string NewPlayerId() {
    EnsureSodium();
    unsigned char raw[8];
    randombytes_buf(raw, sizeof raw);
    char hex[sizeof raw * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, raw, sizeof raw);
    return std::string("p") + hex;
}

}  // namespace server
