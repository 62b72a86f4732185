/*
 * Splits a count of seconds into whole units by integer division and remainder, and joins them
 * without zero padding.
 */
#include "game/common/TimeTexts.h"

namespace game {

std::string MinSecText(float seconds) {
    // A NaN fails the comparison as well and gives 0.
    const int64_t whole = seconds > 0 ? static_cast<int64_t>(seconds) : 0;
    return std::to_string(whole / 60) + "m " + std::to_string(whole % 60) + "s";
}

std::string HourMinSecText(int64_t seconds) {
    return std::to_string(seconds / 3600) + "h " + std::to_string((seconds % 3600) / 60) + "m " +
           std::to_string(seconds % 60) + "s";
}

}  // namespace game
