#pragma once

#include <vector>

#include "game/autoplay/AutoplayFinger.h"
#include "game/autoplay/AutoplayStageFlow.h"
#include "game/solver/ItemLibrary.h"
#include "game/solver/PlacedItem.h"
#include "game/solver/StageSolver.h"

namespace engine {
class Engine;
}

namespace game {

class GoalManager;
class Item;
class ItemShelf;
class ScreenTouch;
class Viewport;

// Plays the loaded puzzle stage to its end from the solver's placements, through the pointer as a
// player would: each item is dragged from its shelf slot to (0, 0) of its world, selected with a tap
// in world 1 and one on the item, grown by its RT, R or T handle and moved into place with the move
// handle. Around the puzzle it reads the scripts tap by tap, closes guide pages, and leaves by the
// goal panel's next button. Every action is logged as an "Autoplay: " line.
class StageAutoplay {
public:
    static constexpr int DEFAULT_FRAME_BUDGET = 6000;

    StageAutoplay(engine::Engine& engine, ItemLibrary items, int frameBudget)
        : finger_(engine, frameBudget), items_(std::move(items)) {}

    // Returns the frames it took when the goal manager reports the stage solved; throws
    // std::runtime_error with the reason otherwise (not a puzzle scene, unsolvable, an action
    // that did not do what it should, the frame budget spent).
    int Play();
    // Presses the goal panel's next button and steps to the next scene's first frame; returns its title.
    std::string LeaveForNextScene() { return PressNextWhenShown(finger_); }
    // Presses the goal panel's home button and steps to the main menu's first frame.
    std::string LeaveForHome() { return PressHomeWhenShown(finger_); }
    // Keeps every frame's pointer action in `steps` (see AutoplayFinger::RecordInto).
    void RecordInto(std::vector<FingerStep>* steps) { finger_.RecordInto(steps); }

private:
    void FindStage();
    void Place(const PlacedItem& placed);
    Item& DragFromShelf(const PlacedItem& placed);
    void Select(Item& item, int worldNum);
    void Resize(Item& item, const PlacedItem& placed);
    void Move(Item& item, const PlacedItem& placed);
    bool Solved() const;

    AutoplayFinger finger_;
    ItemLibrary items_;
    ScreenTouch* touch_ = nullptr;
    Viewport* viewports_ = nullptr;
    GoalManager* goals_ = nullptr;
    ItemShelf* shelf_ = nullptr;
};

}  // namespace game
