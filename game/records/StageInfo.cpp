/*
 * Matches and removes stage records by stage name alone.
 */
#include "game/records/StageInfo.h"

#include <algorithm>

namespace game {

bool StageInfo::Equals(const StageInfo& other) const {
    return stageName == other.stageName;
}

bool RemoveStageInfo(std::vector<StageInfo>& list, const StageInfo& info) {
    // Compares through operator==, so only the name in info matters.
    const auto found = std::find(list.begin(), list.end(), info);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

}  // namespace game
