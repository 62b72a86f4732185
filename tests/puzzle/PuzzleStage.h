#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/puzzle/GoalManager.h"
#include "game/puzzle/Item.h"
#include "game/puzzle/PuzzleSeams.h"
#include "game/shapes/ShapeTable.h"
#include "game/solver/PlacedItem.h"
#include "game/stage/StageManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game::testing {

// Writes each hook call ("AfterSingleGoalAchieved 2") to a list, in order.
class HookRecorder : public StageManager {
public:
    std::vector<std::string> calls;
    void AfterSingleGoalAchieved(int worldNum) override {
        calls.push_back("AfterSingleGoalAchieved " + std::to_string(worldNum));
    }
    void AfterGoalAchieved() override { calls.push_back("AfterGoalAchieved"); }
    void AfterItemDropped(Item* item) override { calls.push_back("AfterItemDropped " + item->itemName); }
};

// Stand-ins for the touch controller, the viewports and the hint manager.
class FakeTouch : public engine::Behaviour, public ItemSelection {
public:
    engine::Ref<engine::GameObject> curSelectedItem;
    bool isGameOver = false;
    engine::GameObject* CurSelectedItem() const override { return curSelectedItem.get(); }
    bool IsGameOver() const override { return isGameOver; }
};
class FakeViewports : public engine::Behaviour, public GoalWorldSwitches {
public:
    std::array<bool, 3> enabled{true, true, true};
    bool IsWorldEnabled(int worldNum) const override { return enabled[static_cast<size_t>(worldNum - 2)]; }
};
class FakeHints : public engine::Behaviour, public SingleGoalListener {
public:
    std::vector<int> calls;
    void SingleGoalAchieved(int viewport) override { calls.push_back(viewport); }
};

// A puzzle stage built in code over a content root of its own: the shipped item files and shape
// rows, a goal file written by the test and short sound clips, so that every clip is observable.
//   "Game Manager": HookRecorder, FakeTouch, FakeViewports, FakeHints, GoalManager (stage "Test")
//   "World2".."World4": "Camera", "Grid"; "Direction Top/Left/Front"; "Goal Manager ASRC"
class PuzzleStageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the goal file of what these items draw, builds the scene and runs its starts (the
    // goal manager's first check). Placements are in worlds 2..4.
    void StartStage(const std::vector<PlacedItem>& goal);
    void StartStageWithGoalText(const std::string& goalText);
    // A shipped item from its shape row, as its template would make it, at `size` in a world.
    Item* Place(const std::string& itemName, int world, int x, int y, int size = 1);

    const ShapeRow& Row(const std::string& itemName) const;
    engine::GameObject& World(int worldNum) const;
    engine::AudioSource& Sound() const;

    // The goal worlds' switches the scene starts with (worlds 2, 3, 4).
    std::array<bool, 3> worldsEnabled{true, true, true};

    engine::testing::LogCapture log;
    engine::testing::TempDir content;
    std::vector<ShapeRow> shapes;
    GoalManager* goals = nullptr;
    HookRecorder* hooks = nullptr;
    FakeTouch* touch = nullptr;
    FakeViewports* viewports = nullptr;
    FakeHints* hints = nullptr;
    std::shared_ptr<engine::AudioClip> achievedClip;
    std::shared_ptr<engine::AudioClip> failedClip;
};

// Builds an item object of a shape row under `parent`: a rect of the row's size-1 rectangle, its
// template hit areas, its shape component; awakened, so it has loaded its item file.
Item* BuildItem(const ShapeRow& row, engine::Transform* parent, engine::Vector3 localPosition);

// Grows or shrinks an item by one size through the handle its scaling type uses on the top/right.
void StepSize(Item& item, int delta);

}  // namespace game::testing
