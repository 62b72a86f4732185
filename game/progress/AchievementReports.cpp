/*
 * Forwards achievement reports to the services.
 */
#include "game/progress/AchievementReports.h"

#include "engine/core/Log.h"

namespace game {

void AchievementReports::ReportAchievement(const std::string& ID) {
    // ID is captured by copy, so the callback doesn't depend on the caller's string.
    services_->ReportAchievement(ID, [ID](bool success) {
        engine::Log("Achievement - ID: " + ID + ", result: " + (success ? "True" : "False"));
    });
}

}  // namespace game
