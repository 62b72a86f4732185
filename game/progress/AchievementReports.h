#pragma once

#include <memory>
#include <string>

#include "game/services/GameServices.h"

namespace game {

// Reports achievements to the game services and opens their view; the service keeps what is
// unlocked, so a report is simply made again at every qualifying clear. The caller has checked the
// sign-in.
class AchievementReports {
public:
    explicit AchievementReports(std::shared_ptr<GameServices> services) : services_(std::move(services)) {}

    // Progress 100 for the configured identifier; the answer is only logged.
    void ReportAchievement(const std::string& ID);
    void ShowAchievement() { services_->ShowAchievements(); }

private:
    std::shared_ptr<GameServices> services_;
};

}  // namespace game
