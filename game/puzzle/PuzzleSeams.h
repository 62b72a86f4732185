#pragma once

// What the puzzle model asks of the parts of a stage that are built on it: the stage controller,
// the touch controller, the viewports, the hint manager, the shelf slots and the on-screen handles. Each of
// those derives from the matching class here, so the model calls them without knowing them.

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Item;

// The stage controller's hooks that the puzzle calls (StageManager's, in its slot order).
class PuzzleHooks {
public:
    virtual ~PuzzleHooks() = default;
    // A goal world (2, 3, 4) became matched.
    virtual void AfterSingleGoalAchieved(int worldNum) = 0;
    // Every enabled goal world is matched, on a check that reports.
    virtual void AfterGoalAchieved() = 0;
    // An item was let go over a goal world, before the goal check of the drop.
    virtual void AfterItemDropped(Item* item) = 0;
};

// The touch controller: which item it holds selected (the object, possibly no longer selected), and
// whether the stage is over, after which a solved puzzle is not reported again.
class ItemSelection {
public:
    virtual ~ItemSelection() = default;
    virtual engine::GameObject* CurSelectedItem() const = 0;
    virtual bool IsGameOver() const { return false; }
};

// The viewports: which goal worlds (2, 3, 4) take part in the goal check.
class GoalWorldSwitches {
public:
    virtual ~GoalWorldSwitches() = default;
    virtual bool IsWorldEnabled(int worldNum) const = 0;
};

// The hint manager: told of every matched goal world on every check, so it must bear repeats.
class SingleGoalListener {
public:
    virtual ~SingleGoalListener() = default;
    virtual void SingleGoalAchieved(int viewport) = 0;
};

// A shelf slot, to which a deleted item gives its copy back.
class ItemShelfSlot : public engine::Behaviour {
public:
    virtual void ChangeItemCount(int amount) = 0;
};

// An on-screen handle bound to the selected item. Pivot handles take one marker, the move and
// delete handles the marker pair that spans the item; each overrides the form it uses.
class ItemHandle : public engine::Behaviour {
public:
    virtual void ChangeMaySetActive(bool /*maySetActive*/, engine::Camera* /*curCam*/,
                                    engine::Transform* /*curPivotTrans*/, Item* /*curItem*/) {}
    virtual void ChangeMaySetActive(bool /*maySetActive*/, engine::Camera* /*curCam*/,
                                    engine::Transform* /*curPivot1Trans*/,
                                    engine::Transform* /*curPivot2Trans*/, Item* /*curItem*/) {}
};

}  // namespace game
