#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// One stage's record, identified by its stage name. A record with isCleared false has only its name
// set and means "unlocked, not yet cleared"; a cleared one holds the best play and the first clearing
// play. A new record is all zero, false and null.
class StageInfo {
public:
    const std::optional<std::string>& GetStageName() const { return stageName; }
    void SetStageName(std::optional<std::string> name) { stageName = std::move(name); }
    bool GetIsCleared() const { return isCleared; }
    void SetIsCleared(bool cleared) { isCleared = cleared; }
    float GetClearTime() const { return clearTime; }
    void SetClearTime(float time) { clearTime = time; }
    float GetFirstClearTime() const { return firstClearTime; }
    void SetFirstClearTime(float time) { firstClearTime = time; }
    int GetUsedItemNum() const { return usedItemNum; }
    void SetUsedItemNum(int itemNum) { usedItemNum = itemNum; }
    int GetTotalItemNum() const { return totalItemNum; }
    void SetTotalItemNum(int itemNum) { totalItemNum = itemNum; }
    int GetFirstUsedItemNum() const { return firstUsedItemNum; }
    void SetFirstUsedItemNum(int itemNum) { firstUsedItemNum = itemNum; }

    // Same stage name (ordinal, case-sensitive; two null names are equal). Every search and removal in
    // a record list matches by name alone, so == is this too.
    bool Equals(const StageInfo& other) const;
    bool operator==(const StageInfo& other) const { return Equals(other); }

private:
    // Declaration order is the order of the members in the stored form.
    std::optional<std::string> stageName;
    bool isCleared = false;
    float clearTime = 0.0f;
    float firstClearTime = 0.0f;
    int usedItemNum = 0;
    int totalItemNum = 0;
    int firstUsedItemNum = 0;
};

// Removes the first record with the same stage name as `info`, whichever object it is; false if none.
bool RemoveStageInfo(std::vector<StageInfo>& list, const StageInfo& info);

}  // namespace game
