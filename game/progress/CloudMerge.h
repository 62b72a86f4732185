#pragma once

#include <vector>

#include "game/records/StageInfo.h"

namespace game {

struct MergedStageInfo {
    std::vector<StageInfo> finalStageInfoList;
    bool isAllCleared = false;  // the merged "Stage806" record is cleared
    bool endingPlayed = false;  // the merged "Stage807" record is cleared
};

// Merges the local records with the cloud's, record by record. For a stage on both sides: both
// cleared → fewer items win, then the shorter time, an exact tie keeping the local record, and the
// chosen record takes the cloud's firstClearTime; only one side cleared → that side. A stage on one
// side only is copied unchanged. Cloud order first, then the local records the cloud lacks.
MergedStageInfo MergeStageInfoLists(const std::vector<StageInfo>& local, const std::vector<StageInfo>& cloud);

}  // namespace game
