#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/services/GameServices.h"

namespace game {

// Whether the player is signed in to the game services, and the one sign-in at a time: a sign-in
// asked for while one is open joins it. The outcome is kept in "LOGGED_IN": 1 when signed in, 0
// only when the player refused or signed out (a failed or unanswered try leaves the last decision).
class SignInState {
public:
    explicit SignInState(std::shared_ptr<GameServices> services) : services_(std::move(services)) {}

    // Signed in now (stored as 1). Not signed in: false, and with `shouldRetry` a sign-in starts on
    // the main menu. A sign-in no player asked for may ask the player; in a stage or a midnight
    // scene its dialog would cover the scene, so there the operation goes without.
    bool GetAuthenticated(bool shouldRetry);
    // Signed in now: `callback(SIGNED_IN)` at once. Not: a sign-in starts and `callback` gets its
    // outcome, which tells a player's "not now" from a sign-in that failed.
    bool GetAuthenticated(std::function<void(SignInResult)> callback);
    // The same with success alone.
    bool GetAuthenticated(std::function<void(bool)> callback);
    // The same, and the callback learns whether the player was signed in before the call.
    bool GetAuthenticated(std::function<void(bool success, bool prevAuthenticated)> callback);
    // Signs out at the service when signed in there, and stores 0.
    void LogOut();

private:
    void StartSignIn(std::function<void(SignInResult)> then);

    std::shared_ptr<GameServices> services_;
    std::vector<std::function<void(SignInResult)>> waiters_;  // non-empty while a sign-in runs
};

}  // namespace game
