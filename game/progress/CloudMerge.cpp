/*
 * Combines two record lists into one by picking a winner for each stage and appending it to the
 * result. Append also derives the two flags from the winners, so they describe the merged list and
 * not either input.
 */
#include "game/progress/CloudMerge.h"

#include <algorithm>

#include "game/stage/StageManager.h"

namespace game {

namespace {
StageInfo Choose(const StageInfo& local, const StageInfo& cloud) {
    if (local.GetIsCleared() && cloud.GetIsCleared()) {
        StageInfo chosen = local;
        // With equal items of 3, a cloud time of 35 beats a local 40; a cloud record with 4 items
        // loses whatever its time.
        if (cloud.GetUsedItemNum() < local.GetUsedItemNum() ||
            (cloud.GetUsedItemNum() == local.GetUsedItemNum() && local.GetClearTime() > cloud.GetClearTime()))
            chosen = cloud;
        chosen.SetFirstClearTime(cloud.GetFirstClearTime());
        return chosen;
    }
    return !local.GetIsCleared() && cloud.GetIsCleared() ? cloud : local;
}

void Append(MergedStageInfo& merged, const StageInfo& record) {
    merged.finalStageInfoList.push_back(record);
    if (record.GetStageName() == StageManager::LAST_PLAYABLE_KAV_STAGE_NAME) {
        merged.isAllCleared = record.GetIsCleared();
    } else if (record.GetStageName() == StageManager::ENDING_STAGE_NAME) {
        merged.endingPlayed = record.GetIsCleared();
    }
}
}  // namespace

MergedStageInfo MergeStageInfoLists(const std::vector<StageInfo>& local,
                                    const std::vector<StageInfo>& cloud) {
    std::vector<StageInfo> remaining = local;
    MergedStageInfo merged;
    for (const StageInfo& cloudRecord : cloud) {
        auto mine = std::find(local.begin(), local.end(), cloudRecord);
        if (mine == local.end()) {
            Append(merged, cloudRecord);
            continue;
        }
        Append(merged, Choose(*mine, cloudRecord));
        // Taking the matched stage out of the copy keeps the last loop from appending it a second
        // time.
        RemoveStageInfo(remaining, cloudRecord);
    }
    for (const StageInfo& record : remaining) Append(merged, record);
    return merged;
}

}  // namespace game
