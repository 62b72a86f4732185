#pragma once

#include <functional>
#include <string>

#include "game/common/RunService.h"

namespace game {

// The game-services manager as the floors above the stored progress use it (GPGSManager implements
// it): sign-in, the cloud synchronisation of the records, the pending score posts and the
// achievements. What needs the records themselves stays with GPGSManager.
class GameServiceRequests {
public:
    static constexpr const char* SERVICE_NAME = "The game-services manager";

    // Calls back with true at once when signed in, else with the outcome of a sign-in it starts.
    virtual bool GetAuthenticated(std::function<void(bool)> callback) = 0;
    virtual void LogOut() = 0;
    // The signed-in player's identifier, "" when nobody is signed in.
    virtual std::string GetSocialID() const = 0;
    // Merges the stored records with the saved game `fileName`; `callback` only when the merge
    // rewrote the local records.
    virtual void OpenSavedGame(const std::string& fileName, bool showCloudNoti,
                               std::function<void()> callback) = 0;
    virtual void PostPendingScores() = 0;
    virtual void ShowAchievement() = 0;

    using Service = RunService<GameServiceRequests>;
    static GameServiceRequests& Get() { return Service::Get(); }

protected:
    ~GameServiceRequests() = default;
};

}  // namespace game
