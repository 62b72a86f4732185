#include "game/progress/SignInState.h"

#include "engine/prefs/Prefs.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

namespace {
void StoreLoggedIn(SignInResult result) {
    // Only a refusal is a decision to be signed out; a failed or unanswered try leaves the last one.
    if (result == SignInResult::SIGNED_IN)
        engine::Prefs::SetInt(SaveAndLoad::LOGGED_IN, 1);
    if (result == SignInResult::REFUSED)
        engine::Prefs::SetInt(SaveAndLoad::LOGGED_IN, 0);
}
}  // namespace

void SignInState::StartSignIn(std::function<void(SignInResult)> then) {
    waiters_.push_back(std::move(then));
    if (waiters_.size() > 1)
        return;  // joins the sign-in already asking
    services_->SignIn([this](SignInResult result) {
        StoreLoggedIn(result);
        auto waiters = std::move(waiters_);
        waiters_.clear();
        for (auto& waiter : waiters) waiter(result);
    });
}

bool SignInState::GetAuthenticated(bool shouldRetry) {
    if (services_->IsSignedIn()) {
        engine::Prefs::SetInt(SaveAndLoad::LOGGED_IN, 1);
        return true;
    }
    if (shouldRetry)
        StartSignIn([](SignInResult) {});
    return false;
}

bool SignInState::GetAuthenticated(std::function<void(bool)> callback) {
    if (services_->IsSignedIn()) {
        callback(true);
        if (engine::Prefs::GetInt(SaveAndLoad::LOGGED_IN, -1) != 1)
            engine::Prefs::SetInt(SaveAndLoad::LOGGED_IN, 1);
        return true;
    }
    StartSignIn([callback](SignInResult result) { callback(result == SignInResult::SIGNED_IN); });
    return false;
}

bool SignInState::GetAuthenticated(std::function<void(bool, bool)> callback) {
    if (services_->IsSignedIn()) {
        engine::Prefs::SetInt(SaveAndLoad::LOGGED_IN, 1);
        callback(true, true);
        return true;
    }
    StartSignIn([callback](SignInResult result) { callback(result == SignInResult::SIGNED_IN, false); });
    return false;
}

void SignInState::LogOut() {
    if (services_->IsSignedIn())
        services_->SignOut();
    engine::Prefs::SetInt(SaveAndLoad::LOGGED_IN, 0);
}

}  // namespace game
