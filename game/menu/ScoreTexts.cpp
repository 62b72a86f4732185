/*
 * Formats score values for display and unpacks leaderboard values.
 */
#include "game/menu/ScoreTexts.h"

#include "game/progress/GPGSManager.h"

namespace game {

std::string MinSecText(float clearTime) {
    // Negative times and NaN become 0, and the cast drops the fraction.
    const int64_t whole = clearTime > 0 ? static_cast<int64_t>(clearTime) : 0;
    return std::to_string(whole / 60) + "m " + std::to_string(whole % 60) + "s";
}

std::string HourMinSecText(int64_t seconds) {
    return std::to_string(seconds / 3600) + "h " + std::to_string((seconds % 3600) / 60) + "m " +
           std::to_string(seconds % 60) + "s";
}

std::string UsedOfTotal(int used, int total, const char* sep) {
    return std::to_string(used) + sep + std::to_string(total);
}

BoardValue SplitBoardValue(int64_t value) {
    // One more than the largest clear time, so a time of exactly MAX_CLEAR_TIME stays in the
    // remainder and does not count as an item.
    constexpr int64_t unit = GPGSManager::MAX_CLEAR_TIME + 1;
    return {value / unit, value % unit};
}

}  // namespace game
