#pragma once

#include <cstdint>
#include <vector>

#include "game/records/StageInfo.h"
#include "game/scores/LeaderboardType.h"

// The leaderboard scores of a record list, and which of two scores is the better: the rules every
// backend of the game services and the shared server keep alike. Nothing here needs the engine.
namespace game::scores {

inline constexpr int64_t MAX_CLEAR_TIME = 999999;  // cap of a score's time part, in whole seconds
inline constexpr int64_t ERROR_CODE = -404;        // a score that may not be posted
inline constexpr int MIN_USED_ITEM_NUM = 470;      // fewer items in all: the story was not played through

// The story records' sums for one board: first clearing plays or best plays. Extra ("A") stages and
// records not cleared never count.
struct PlayTotals {
    int64_t usedItemNum = 0;
    float clearTime = 0.0f;  // summed in list order, as a float
};
PlayTotals TotalsOf(LeaderboardType board, const std::vector<StageInfo>& records);

// items × 1000000 + the whole seconds, capped at MAX_CLEAR_TIME: fewer items always win, then less
// time.
int64_t ScoreOf(const PlayTotals& totals);
// At least MIN_USED_ITEM_NUM items; a score that is not is posted as ERROR_CODE, which always fails.
constexpr bool IsPostable(const PlayTotals& totals) {
    return totals.usedItemNum >= MIN_USED_ITEM_NUM;
}

// A leaderboard keeps each player's best score: the smaller.
constexpr bool IsBetterScore(int64_t candidate, int64_t best) {
    return candidate < best;
}

}  // namespace game::scores
