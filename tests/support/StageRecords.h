#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/progress/StageInfo.h"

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

}  // namespace game
