#pragma once

#include <cstdint>
#include <string>

namespace game {

// The score lines of the menu (their times: game/common/TimeTexts.h).
std::string UsedOfTotal(int used, int total, const char* sep);  // "12/44" or "12 / 44"

// A leaderboard value: used items in the millions, the clear time in seconds below them.
struct BoardValue {
    int64_t usedItems = 0;
    int64_t seconds = 0;
};
BoardValue SplitBoardValue(int64_t value);

}  // namespace game
