/*
 * Builds used-of-total texts and unpacks leaderboard values by division and remainder.
 */
#include "game/menu/ScoreTexts.h"

#include "game/progress/GPGSManager.h"

namespace game {

std::string UsedOfTotal(int used, int total, const char* sep) {
    return std::to_string(used) + sep + std::to_string(total);
}

BoardValue SplitBoardValue(int64_t value) {
    // One more than the longest time, so a time of exactly MAX_CLEAR_TIME does not carry into the
    // items.
    constexpr int64_t unit = GPGSManager::MAX_CLEAR_TIME + 1;
    return {value / unit, value % unit};
}

}  // namespace game
