/*
 * Solves the loaded puzzle stage and carries the solution out with pointer gestures. Play waits
 * for the stage, finds its managers, reads the scripts, asks the solver for placements and runs
 * them one at a time through Place: drop, select, resize, move. FindStage must run before anything
 * that uses touch_, viewports_, goals_ or shelf_, which start as null. Each gesture's result is
 * checked against the placement, so a slip throws at the step that caused it rather than as an
 * unsolved stage at the end.
 */
#include "game/autoplay/StageAutoplay.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/autoplay/AutoplayStageFlow.h"
#include "game/autoplay/StagePoints.h"
#include "game/autoplay/StagePuzzleOfScene.h"
#include "game/input/ScreenTouch.h"
#include "game/input/Viewport.h"
#include "game/puzzle/GoalManager.h"
#include "game/puzzle/Item.h"
#include "game/shelf/ItemOnShelf.h"
#include "game/shelf/ItemShelf.h"

namespace game {

namespace {
using engine::Vector2;

constexpr int DRAG_STEPS = 16;
constexpr int SELECT_TAPS = 6;  // enough to cycle through any stack at (0, 0)
// Pivot handles are pressed on their outer side: at size 1 the move and delete handles cover their
// inner halves. A resize step needs half a unit of travel past the marker, so a drag ending 0.2
// past the last whole unit takes exactly the steps asked for.
constexpr float PIVOT_GRAB = 0.4f;
constexpr float PIVOT_OVERSHOOT = 0.2f;
// The move handle's drag begins this far along the way, past the drag threshold, so the item moves
// by exactly the travel after it.
constexpr float MOVE_LEAD_IN = 0.3f;

void Say(const std::string& line) {
    engine::Log("Autoplay: " + line);
}

std::string Point(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Lists the items that are direct children of the world's object and still alive; a world that is
// not found gives an empty list.
std::vector<Item*> ItemsIn(int worldNum) {
    std::vector<Item*> items;
    engine::GameObject* world = engine::GameObject::Find(WorldObjectName(worldNum));
    if (!world)
        return items;
    for (engine::Transform* child : world->transform()->children()) {
        if (Item* item = child->gameObject()->GetComponent<Item>(); item && child->gameObject()->alive())
            items.push_back(item);
    }
    return items;
}

// Screen pixels of a move of `units` in the plane of world `worldNum`.
Vector2 ScreenTravel(int worldNum, Vector2 units) {
    // Projects the world's origin and its two unit axes, then scales the axis vectors by the
    // travel. Taking the origin away leaves a pure offset that can be added to any screen point,
    // such as a handle's. It counts on a unit covering the same pixels everywhere in the plane.
    const Vector2 origin = ScreenPointInWorld(worldNum, {0, 0});
    return (ScreenPointInWorld(worldNum, {1, 0}) - origin) * units.x +
           (ScreenPointInWorld(worldNum, {0, 1}) - origin) * units.y;
}

Vector2 HandlePoint(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    if (!go)
        throw std::runtime_error("the scene has no handle \"" + name + "\"");
    return ScreenPointOfUI(*go->transform());
}
}  // namespace

int StageAutoplay::Play() {
    WaitForStageToShow(finger_);
    FindStage();
    ReadUntilPlayable(finger_, *touch_);
    // Read before the first drag, while the shelf still holds the counts the solver has to work
    // with.
    const StageSolution solution = SolveStage(PuzzleOf({touch_, viewports_, goals_, shelf_}), items_);
    if (!solution.solvable)
        throw std::runtime_error("the stage is unsolvable with its shelf: " + solution.reason);
    Say("solution of " + std::to_string(solution.placements.size()) + " items");
    for (const PlacedItem& placed : solution.placements) Place(placed);
    // The last drag's goal check ends the stage; a frame or two for a check it leaves pending.
    for (int i = 0; i < 3 && !Solved(); ++i) finger_.Step();
    if (!Solved()) {
        std::string worlds;
        // The message names every goal world, even a disabled one, which Solved() does not require
        // to match.
        for (int w = FIRST_GOAL_WORLD; w < FIRST_GOAL_WORLD + GOAL_WORLD_COUNT; ++w) {
            const bool matched = goals_->GetResultArray()[static_cast<size_t>(GoalIndexOfWorld(w))];
            worlds += ", world " + std::to_string(w) + (matched ? " matched" : " unmatched");
        }
        throw std::runtime_error(std::string("the last placement is made but the stage has not ended (") +
                                 (touch_->isGameOver ? "over" : "not over") + worlds + ")");
    }
    return finger_.frames();
}

void StageAutoplay::FindStage() {
    StageParts stage;
    try {
        stage = FindStageParts();
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string(e.what()) + ": the autoplay plays puzzle stages only");
    }
    touch_ = stage.touch;
    viewports_ = stage.viewports;
    goals_ = stage.goals;
    shelf_ = stage.shelf;
}

// Game over alone is not enough: every enabled goal world must match too. Disabled worlds are
// skipped whatever their result.
bool StageAutoplay::Solved() const {
    if (!touch_->isGameOver)
        return false;
    for (int w = FIRST_GOAL_WORLD; w < FIRST_GOAL_WORLD + GOAL_WORLD_COUNT; ++w) {
        if (viewports_->IsWorldEnabled(w) &&
            !goals_->GetResultArray()[static_cast<size_t>(GoalIndexOfWorld(w))])
            return false;
    }
    return true;
}

// The order matters: the handles serve the selected item, and it is grown while still at (0, 0). A
// target of (0, 0) needs no drag, and skipping Move there also keeps its direction from being
// divided by a zero length.
void StageAutoplay::Place(const PlacedItem& placed) {
    Item& item = DragFromShelf(placed);
    // A tutorial's guide follows a first drop: the stage holds touch until it is read.
    if (!touch_->isTouchEnabled && !touch_->isGameOver)
        ReadUntilPlayable(finger_, *touch_);
    Select(item, placed.world);
    if (placed.size > 1)
        Resize(item, placed);
    if (placed.x != 0 || placed.y != 0)
        Move(item, placed);
}

Item& StageAutoplay::DragFromShelf(const PlacedItem& placed) {
    // Takes the first slot with copies left whose item has the solver's name. PuzzleOf fills the
    // solver's shelf through the same SlotItemName, so the names agree.
    const auto slot =
        std::find_if(shelf_->itemOnShelfList.begin(), shelf_->itemOnShelfList.end(),
                     [&](const auto& s) { return s && s->itemCount > 0 && SlotItemName(*s) == placed.item; });
    if (slot == shelf_->itemOnShelfList.end())
        throw std::runtime_error("no shelf slot has a copy of \"" + placed.item + "\" left");
    Say("drag " + placed.item + " from the shelf to world " + std::to_string(placed.world) + " (0, 0)");
    // Copies of one item share a name, so the new one is told apart by pointer: it is the one that
    // was not in the world before the drop.
    const std::vector<Item*> before = ItemsIn(placed.world);
    const Vector2 from = ScreenPointOfRectCentre(*(*slot)->transform());
    finger_.Drag(from, from, ScreenPointInWorld(placed.world, {0.5f, 0.5f}), DRAG_STEPS / 2);
    for (Item* item : ItemsIn(placed.world)) {
        if (std::find(before.begin(), before.end(), item) != before.end())
            continue;
        // Move drags by the full target offset, which is right only from a start at (0, 0).
        if (item->transform()->localPosition() != engine::Vector3{0, 0, 0})
            throw std::runtime_error("the drop left " + placed.item + " at " +
                                     std::to_string(item->transform()->localPosition().x) + ", " +
                                     std::to_string(item->transform()->localPosition().y) +
                                     " instead of (0, 0)");
        return *item;
    }
    throw std::runtime_error("the drop of " + placed.item + " left no new item in " +
                             WorldObjectName(placed.world));
}

void StageAutoplay::Select(Item& item, int worldNum) {
    Say("select " + item.itemName + " in world " + std::to_string(worldNum));
    finger_.Tap(ScreenPointInWorld(1, {0, 0}));  // deselects whatever was selected
    // Each drop lands at (0, 0), so items can lie on top of each other and a tap may select
    // another one. Tapping again moves on through the stack, and the point is worked out afresh
    // each time.
    for (int tap = 0; tap < SELECT_TAPS; ++tap) {
        const auto at = ScreenPointOnItem(item);
        if (!at)
            throw std::runtime_error(item.itemName + " has no hit area on its rectangle to tap");
        finger_.Tap(*at);
        if (touch_->curSelectedItem.get() == item.gameObject()) {
            finger_.Step();  // the handles take their places
            return;
        }
    }
    throw std::runtime_error(std::to_string(SELECT_TAPS) + " taps on " + item.itemName +
                             " never selected it");
}

void StageAutoplay::Resize(Item& item, const PlacedItem& placed) {
    const char* pivot = "RT";
    Vector2 outward{1, 1};
    // An item that scales along one axis is grown by that axis's handle; any other uses the corner
    // handle and both axes.
    if (item.scalingType == ItemScalingType::HORIZONTAL) {
        pivot = "R";
        outward = {1, 0};
    } else if (item.scalingType == ItemScalingType::VERTICAL) {
        pivot = "T";
        outward = {0, 1};
    }
    Say(std::string("resize by ") + pivot + " to size " + std::to_string(placed.size));
    const Vector2 at = HandlePoint(std::string("Pivot ") + pivot);
    // Going from size 1 to size 3 is two steps, so the drag ends 2.2 units from the handle's
    // marker; having begun at 0.4, the finger travels 1.8.
    const float units = static_cast<float>(placed.size - 1) + PIVOT_OVERSHOOT;
    const Vector2 grab = at + ScreenTravel(placed.world, outward * PIVOT_GRAB);
    finger_.Drag(grab, grab, at + ScreenTravel(placed.world, outward * units), DRAG_STEPS);
    // curSize counts from 0, so size 3 is a curSize of 2.
    if (item.curSize + 1 != placed.size)
        throw std::runtime_error("the resize left " + item.itemName + " at size " +
                                 std::to_string(item.curSize + 1) + " instead of " +
                                 std::to_string(placed.size));
    finger_.Step();  // the move handle follows the new size
}

void StageAutoplay::Move(Item& item, const PlacedItem& placed) {
    Say("move to " + Point(placed.x, placed.y));
    const Vector2 units{static_cast<float>(placed.x), static_cast<float>(placed.y)};
    // For a move to (3, 4) the length is 5 and the lead-in (0.18, 0.24). The drag ends (3.18,
    // 4.24) from the handle, which leaves a travel of (3, 4) after the lead-in.
    const Vector2 leadIn = units / std::hypot(units.x, units.y) * MOVE_LEAD_IN;
    const Vector2 at = HandlePoint("Move Handle");
    const Vector2 via = at + ScreenTravel(placed.world, leadIn);
    finger_.Drag(at, via, via + ScreenTravel(placed.world, units), DRAG_STEPS);
    const engine::Vector3 p = item.transform()->localPosition();
    if (p != engine::Vector3{units.x, units.y, 0})
        throw std::runtime_error("the move left " + item.itemName + " at " + std::to_string(p.x) + ", " +
                                 std::to_string(p.y) + " instead of " + Point(placed.x, placed.y));
}

}  // namespace game
