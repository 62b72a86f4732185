#pragma once

#include <optional>
#include <string>

#include "game/progress/StageInfo.h"

namespace game {

// A stage record for a test, each field given by name and the rest left as a new record has them:
//   std::vector<StageInfo> records = {StageRecord{.name = "Stage101", .cleared = true, .clearTime = 12,
//                                                 .used = 3, .total = 5}};
struct StageRecord {
    std::optional<std::string> name;
    bool cleared = false;
    float clearTime = 0;
    float firstClearTime = 0;
    int used = 0;
    int total = 0;
    int firstUsed = 0;

    operator StageInfo() const {  // NOLINT: a record goes where a StageInfo goes
        StageInfo info;
        info.SetStageName(name);
        info.SetIsCleared(cleared);
        info.SetClearTime(clearTime);
        info.SetFirstClearTime(firstClearTime);
        info.SetUsedItemNum(used);
        info.SetTotalItemNum(total);
        info.SetFirstUsedItemNum(firstUsed);
        return info;
    }
};

}  // namespace game
