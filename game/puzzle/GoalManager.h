#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "game/puzzle/GridGeometry.h"
#include "game/puzzle/ItemComponentCoombination.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class ItemSelection;
class PuzzleHooks;
class GoalWorldSwitches;
class SingleGoalListener;

// On "Game Manager": decides whether the puzzle is solved. It loads the stage goal file into one
// goal grid per goal world and compares each enabled world with what its placed items show, cell by
// cell as sets of names; it colours each world matched or idle, sounds when a world's result
// changes, and tells the hint manager and the stage controller.
//
// The scene: goal worlds "World2".."World4", each with the children "Camera", "Grid" and the placed
// items (tagged "ITEM", their component sprites tagged "IC"), the labels "Direction Top", "Direction
// Left", "Direction Front", and the sound source "Goal Manager ASRC".
class GoalManager : public engine::Behaviour {
public:
    static constexpr engine::Color IDLE_GRID_COLOR{1.0f, 1.0f, 1.0f, 0.25490198f};
    static constexpr engine::Color IDLE_ITEM_COLOR{0.47058824f, 0.47058824f, 0.47058824f, 1.0f};
    static constexpr engine::Color IDLE_DIRECTION_COLOR{1.0f, 1.0f, 1.0f, 0.627451f};
    static constexpr const char* SOUND_GOAL_ACHIEVED_PATH = "Sounds\\Retro UI Sounds\\Accept\\ui_accept_1";
    static constexpr const char* SOUND_GOAL_FAILED_PATH = "Sounds\\Retro UI Sounds\\Error\\ui_error_4";

    std::array<ItemComponentCoombination, GOAL_WORLD_COUNT> GoalICCArray;  // index = world - 2
    std::string stageName;

    // A stage may override the achieved colours in its scene; the idle ones are set at start.
    engine::Color achievedGridColor{0.105882354f, 0.8980392f, 0.0f, 0.11764706f};
    engine::Color achievedItemColor{0.105882354f, 0.8980392f, 0.0f, 1.0f};
    engine::Color achievedDirectionColor{0.105882354f, 0.8980392f, 0.0f, 0.78431374f};
    engine::Color idleGridColor = IDLE_GRID_COLOR;
    engine::Color idleItemColor = IDLE_ITEM_COLOR;
    engine::Color idleDirectionColor = IDLE_DIRECTION_COLOR;
    // A goal world the stage leaves out (a camera gone dark in the story) is drawn as one: its view
    // darkened, its grid and label dimmed, so that the player sees it does not count.
    engine::Color disabledBackgroundColor{0.02f, 0.022f, 0.027f, 1.0f};
    engine::Color disabledGridColor{1.0f, 1.0f, 1.0f, 0.07f};
    engine::Color disabledDirectionColor{1.0f, 1.0f, 1.0f, 0.2f};

    void InitializeStage();
    // A missing goal file leaves the grids empty; a broken one throws GridFileError.
    void LoadFileAsStage(const std::string& fileName);
    // Checks every enabled goal world; true when all are matched. isGameOnGoing false keeps the
    // "achieved" clip out; shouldReport lets a full match reach the stage controller.
    bool CheckGoalAchieved(bool isGameOnGoing, bool shouldReport);
    bool CheckGoalAchievedByWorld(int worldNum, bool isGameOnGoing);
    void ChangeColorOfWorld(int worldNum, bool isGoalAchieved);
    void ShowWorldDisabled(int worldNum);
    std::array<bool, GOAL_WORLD_COUNT>& GetResultArray() { return resultArray; }

    void Reflect(engine::FieldVisitor& v) override;

protected:
    // Every object of the scene exists: finds its neighbours, loads the goals, checks them once.
    void Start() override;

private:
    PuzzleHooks* sm = nullptr;  // components of this object, found at start
    ItemSelection* st = nullptr;
    GoalWorldSwitches* vp = nullptr;
    SingleGoalListener* hbm = nullptr;  // absent in stages without hints
    engine::Ref<engine::AudioSource> asrc;
    std::shared_ptr<engine::AudioClip> SOUND_GOAL_ACHIEVED;
    std::shared_ptr<engine::AudioClip> SOUND_GOAL_FAILED;
    std::array<bool, GOAL_WORLD_COUNT> resultArray{};
};

}  // namespace game
