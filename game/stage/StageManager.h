#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class Item;

// The stage controller on "Game Manager": the puzzle and the script display call these hooks, in
// slot order below, and each stage's controller overrides those it reacts to. The base does
// nothing; result saving, the goal panel and the timed sequences come with the stage flow.
class StageManager : public engine::Behaviour {
public:
    // Stages with a fixed role: the first clear of the last playable story stage means the story is
    // all cleared, the ending's record means it was played, and the last extra stage ends the extra.
    static inline const std::string LAST_PLAYABLE_KAV_STAGE_NAME = "Stage806";
    static inline const std::string ENDING_STAGE_NAME = "Stage807";
    static inline const std::string LAST_RQ_STAGE_NAME = "StageA14";

    // A goal world (2, 3, 4) became matched.
    virtual void AfterSingleGoalAchieved(int worldNum);
    // Every enabled goal world is matched, on a check that reports.
    virtual void AfterGoalAchieved();
    virtual void AfterSingleLineDisplayed(std::string scriptFile, int lineIndex);
    virtual void AfterLastLineReached(std::string scriptFile);
    virtual void AfterLastLineDisplayed(std::string scriptFile);
    // An item was let go over a goal world, before the goal check of the drop.
    virtual void AfterItemDropped(Item* item);
    virtual void AfterGameObjectBlinked(int eventIndex);
    // The script display entered (true) or left (false) an event block.
    virtual void SetOnEvent(bool onEvent);
};

}  // namespace game
