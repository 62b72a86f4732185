/*
 * Requests the sign-in from Start; the callback captures nothing, so it does not need this object
 * to outlive the request.
 */
#include "game/progress/SocialManager.h"

#include "engine/core/Log.h"
#include "game/progress/GPGSManager.h"

namespace game {

void SocialManager::Start() {
    GPGSManager::Services().SignIn([](SignInResult result) {
        engine::Log(result == SignInResult::SIGNED_IN ? "Authenticated" : "Failed to authenticate");
    });
}

}  // namespace game
