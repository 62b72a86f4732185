#pragma once

#include <string>
#include <vector>

#include "game/records/StageInfo.h"

namespace game {

// The cloud payload: the record list and the stamp of its last change.
class StageInfoPackage {
public:
    const std::vector<StageInfo>& GetStageInfoList() const { return stageInfoList; }
    void SetStageInfoList(std::vector<StageInfo> list) { stageInfoList = std::move(list); }
    const std::string& GetLatestUpdateTime() const { return latestUpdateTime; }
    void SetLatestUpdateTime(std::string time) { latestUpdateTime = std::move(time); }

    // Same stamp: a package is known by when it was made, not by what it holds.
    bool Equals(const StageInfoPackage& other) const;
    bool operator==(const StageInfoPackage& other) const { return Equals(other); }

private:
    std::vector<StageInfo> stageInfoList;
    std::string latestUpdateTime;
};

}  // namespace game
