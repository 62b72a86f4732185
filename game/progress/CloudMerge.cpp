/*
 * Merges local and cloud stage records into one list. Cloud records come first in their order,
 * each settled against its local match, and the local ones left over follow. Append also derives
 * the two completion flags as records go in.
 */
#include "game/progress/CloudMerge.h"

#include <algorithm>

#include "game/common/StageName.h"

namespace game {

namespace {
StageInfo Choose(const StageInfo& local, const StageInfo& cloud) {
    if (local.GetIsCleared() && cloud.GetIsCleared()) {
        StageInfo chosen = local;
        // Fewer items win, then the shorter time: at 5 items each, 30 seconds beat 40. A full tie
        // keeps the local record.
        if (cloud.GetUsedItemNum() < local.GetUsedItemNum() ||
            (cloud.GetUsedItemNum() == local.GetUsedItemNum() && local.GetClearTime() > cloud.GetClearTime()))
            chosen = cloud;
        // The cloud's first clear time is kept whichever record won.
        chosen.SetFirstClearTime(cloud.GetFirstClearTime());
        return chosen;
    }
    // A cleared record beats an uncleared one; if neither is cleared, the local one stays.
    return !local.GetIsCleared() && cloud.GetIsCleared() ? cloud : local;
}

void Append(MergedStageInfo& merged, const StageInfo& record) {
    merged.finalStageInfoList.push_back(record);
    if (record.GetStageName() == StageName::LAST_PLAYABLE_STORY_STAGE) {
        merged.isAllCleared = record.GetIsCleared();
    } else if (record.GetStageName() == StageName::ENDING_STAGE) {
        merged.endingPlayed = record.GetIsCleared();
    }
}
}  // namespace

MergedStageInfo MergeStageInfoLists(const std::vector<StageInfo>& local,
                                    const std::vector<StageInfo>& cloud) {
    // Matches are removed from this copy, so iterators into local stay valid.
    std::vector<StageInfo> remaining = local;
    MergedStageInfo merged;
    for (const StageInfo& cloudRecord : cloud) {
        auto mine = std::find(local.begin(), local.end(), cloudRecord);
        if (mine == local.end()) {
            Append(merged, cloudRecord);
            continue;
        }
        Append(merged, Choose(*mine, cloudRecord));
        RemoveStageInfo(remaining, cloudRecord);
    }
    for (const StageInfo& record : remaining) Append(merged, record);
    return merged;
}

}  // namespace game
