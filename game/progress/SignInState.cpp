/*
 * Answers whether the player is signed in and funnels each needed sign-in through StartSignIn,
 * which keeps one request open and a list of waiting callbacks. The GetAuthenticated forms differ
 * in what they tell their callback; their return value reports the state at the call, not the
 * outcome of a sign-in they start. The stored flag is updated before the waiters run.
 */
#include "game/progress/SignInState.h"

#include "engine/scene/SceneManager.h"
#include "game/common/Preferences.h"
#include "game/common/StageName.h"

namespace game {

namespace {
void StoreLoggedIn(SignInResult result) {
    // Only a refusal is a decision to be signed out; a failed or unanswered try leaves the last one.
    if (result == SignInResult::SIGNED_IN)
        prefs::LOGGED_IN.Set(1);
    if (result == SignInResult::REFUSED)
        prefs::LOGGED_IN.Set(0);
}
}  // namespace

void SignInState::StartSignIn(std::function<void(SignInResult)> then) {
    // Queued before the service is asked, so an answer that comes during the SignIn call still
    // finds its waiter.
    waiters_.push_back(std::move(then));
    if (waiters_.size() > 1)
        return;  // joins the sign-in already asking
    services_->SignIn([this](SignInResult result) {
        StoreLoggedIn(result);
        // The list is emptied before the callbacks run: a waiter that asks again then finds no
        // open sign-in and starts a new one, and the loop's own list cannot change under it.
        auto waiters = std::move(waiters_);
        waiters_.clear();
        for (auto& waiter : waiters) waiter(result);
    });
}

bool SignInState::GetAuthenticated(bool shouldRetry) {
    if (services_->IsSignedIn()) {
        prefs::LOGGED_IN.Set(1);
        return true;
    }
    if (shouldRetry && engine::SceneManager::ActiveSceneName() == StageName::MAIN_SCENE)
        StartSignIn([](SignInResult) {});
    return false;
}

bool SignInState::GetAuthenticated(std::function<void(SignInResult)> callback) {
    if (services_->IsSignedIn()) {
        callback(SignInResult::SIGNED_IN);
        if (prefs::LOGGED_IN.Get() != 1)
            prefs::LOGGED_IN.Set(1);
        return true;
    }
    StartSignIn(std::move(callback));
    return false;
}

bool SignInState::GetAuthenticated(std::function<void(bool)> callback) {
    return GetAuthenticated(std::function<void(SignInResult)>(
        [callback](SignInResult result) { callback(result == SignInResult::SIGNED_IN); }));
}

bool SignInState::GetAuthenticated(std::function<void(bool, bool)> callback) {
    if (services_->IsSignedIn()) {
        prefs::LOGGED_IN.Set(1);
        callback(true, true);
        return true;
    }
    // False as second argument: the player was not signed in before the call, even if this sign-in
    // succeeds.
    StartSignIn([callback](SignInResult result) { callback(result == SignInResult::SIGNED_IN, false); });
    return false;
}

void SignInState::LogOut() {
    if (services_->IsSignedIn())
        services_->SignOut();
    prefs::LOGGED_IN.Set(0);
}

}  // namespace game
