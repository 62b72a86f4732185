#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/records/StageInfo.h"

namespace game {

// A stage record for a test, each field set by name, the rest as a new record has them:
//   Record("Stage102")                                           unlocked, not cleared
//   Record("Stage101").Cleared().Best(30, 5).First(40, 6).Total(7)
// Best is the play the record keeps (clear time in seconds, items used), First the first clearing
// play, Total the items the shelf offered.
class Record {
public:
    explicit Record(std::optional<std::string> name) { info_.SetStageName(std::move(name)); }

    Record& Cleared(bool cleared = true) {
        info_.SetIsCleared(cleared);
        return *this;
    }
    Record& Best(float clearTime, int usedItems) {
        info_.SetClearTime(clearTime);
        info_.SetUsedItemNum(usedItems);
        return *this;
    }
    Record& First(float clearTime, int usedItems) {
        info_.SetFirstClearTime(clearTime);
        info_.SetFirstUsedItemNum(usedItems);
        return *this;
    }
    Record& Total(int totalItems) {
        info_.SetTotalItemNum(totalItems);
        return *this;
    }

    operator StageInfo() const { return info_; }  // NOLINT: a record goes where a StageInfo goes

private:
    StageInfo info_;
};

// Cleared story records ("Stage100", "Stage101", ...) of 10 best-play items each but the last, adding
// up to `items`, the first holding all of `seconds`; each first play took `firstExtra` items more and
// `firstTimes` times as long.
inline std::vector<StageInfo> StoryRecords(int items, float seconds, int firstExtra = 0,
                                           float firstTimes = 1) {
    std::vector<StageInfo> list;
    const int stages = (items + 9) / 10;
    for (int i = 0; i < stages; ++i) {
        const int used = i + 1 < stages ? 10 : items - 10 * (stages - 1);
        const float time = i == 0 ? seconds : 0.0f;
        list.push_back(Record("Stage" + std::to_string(100 + i))
                           .Cleared()
                           .Best(time, used)
                           .First(time * firstTimes, used + firstExtra)
                           .Total(used + 2));
    }
    return list;
}

}  // namespace game
