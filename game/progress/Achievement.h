#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

// One achievement: its configuration name (the identifier comes from the services configuration),
// the stage it is tied to and what the clear must show.
struct AchievementRow {
    enum class Condition { NONE, MAX_ITEMS, MAX_TIME, STILL_VIEW };
    std::string configName;
    std::string stageName;
    Condition condition = Condition::NONE;
    float limit = 0.0f;           // items or seconds, inclusive
    bool logOnlyWhenMet = false;  // these rows log their stage only when the clear qualifies
};

// The nineteen achievements, in the game's order.
const std::vector<AchievementRow>& AchievementTable();

// On a stage controller's object: decides after a saved clear whether it earns an achievement, and
// reports it. Nothing is kept: every qualifying clear reports again.
class Achievement : public engine::Behaviour {
public:
    void UnlockAchievement(const std::string& stageName, int usedItemNum, float clearTime);
};

}  // namespace game
