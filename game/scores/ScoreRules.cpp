/*
 * Reduces stage records to one comparable number: the cleared stages that are not extra are summed
 * for the chosen board, then items and time are packed into a single score.
 */
#include "game/scores/ScoreRules.h"

#include <algorithm>

#include "game/common/StageName.h"

namespace game::scores {

namespace {
bool IsExtraStage(const StageInfo& record) {
    return record.GetStageName() && StageName(*record.GetStageName()).IsExtra();
}
}  // namespace

PlayTotals TotalsOf(LeaderboardType board, const std::vector<StageInfo>& records) {
    PlayTotals totals;
    for (const StageInfo& record : records) {
        if (!record.GetIsCleared() || IsExtraStage(record))
            continue;
        const bool first = board == LeaderboardType::FIRST_PLAY;
        totals.usedItemNum += first ? record.GetFirstUsedItemNum() : record.GetUsedItemNum();
        totals.clearTime += first ? record.GetFirstClearTime() : record.GetClearTime();
    }
    return totals;
}

int64_t ScoreOf(const PlayTotals& totals) {
    // Cut towards zero in double: a float sum past 2^31 seconds still caps instead of overflowing.
    const double wholeSeconds = static_cast<double>(static_cast<int64_t>(totals.clearTime));
    // The capped time stays below 1000000, so it never reaches the item part: 480 items in 3725.9
    // seconds give 480003725.
    return totals.usedItemNum * 1000000 +
           static_cast<int64_t>(std::min<double>(wholeSeconds, static_cast<double>(MAX_CLEAR_TIME)));
}

}  // namespace game::scores
