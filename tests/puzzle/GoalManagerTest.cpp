#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzle/GridFileReader.h"
#include "tests/puzzle/PuzzleStage.h"

namespace game::testing {
namespace {

using Calls = std::vector<std::string>;

class GoalManagerTest : public PuzzleStageTest {
protected:
    // Runs a check as a drop does, and says which clip it played (null: none).
    std::shared_ptr<engine::AudioClip> CheckAsDrop(bool* all = nullptr) {
        Sound().Stop();
        bool result = goals->CheckGoalAchieved(true, true);
        if (all)
            *all = result;
        return Sound().isPlaying() ? Sound().clip : nullptr;
    }

    engine::Color TintOf(const char* name) const {
        return engine::GameObject::Find(name)->GetComponent<engine::SpriteRenderer>()->color();
    }
    static engine::Color ComponentTint(const Item& item) {
        for (engine::Transform* child : item.transform()->children()) {
            if (child->gameObject()->tag == "IC")
                return child->gameObject()->GetComponent<engine::SpriteRenderer>()->color();
        }
        throw std::logic_error(item.itemName + " shows no component");
    }
};

// A square in the top view, nothing in the left view, a triangle in the front view.
const std::vector<PlacedItem> kGoal{{"Rectangle Overall", 2, 1, 1, 2},
                                    {"Isosceles Triangle Up Overall", 1, 4, 0, 4}};

TEST_F(GoalManagerTest, StartMatchesAnEmptyGoalWorldWithoutASound) {
    StartStage(kGoal);
    EXPECT_EQ(hooks->calls, (Calls{"AfterSingleGoalAchieved 3"}));
    EXPECT_EQ(goals->GetResultArray(), (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(hints->calls, (std::vector<int>{1}));
    EXPECT_FALSE(Sound().isPlaying());  // the achieved clip is kept out at start: the source holds none
    EXPECT_EQ(TintOf("Direction Left"), goals->achievedDirectionColor);
    EXPECT_EQ(TintOf("Direction Top"), GoalManager::IDLE_DIRECTION_COLOR);
}

TEST_F(GoalManagerTest, HooksColoursAndSoundsFollowChangesOfResult) {
    StartStage(kGoal);
    hooks->calls.clear();

    Item* square = Place("Rectangle Overall", 2, 1, 1, 2);
    bool all = true;
    EXPECT_EQ(CheckAsDrop(&all), achievedClip);
    EXPECT_FALSE(all);
    EXPECT_EQ(ComponentTint(*square), goals->achievedItemColor);
    EXPECT_EQ(
        World(2).transform()->Find("Grid")->gameObject()->GetComponent<engine::SpriteRenderer>()->color(),
        goals->achievedGridColor);

    Place("Isosceles Triangle Up Overall", 4, 4, 0);
    EXPECT_EQ(CheckAsDrop(&all), achievedClip);
    EXPECT_TRUE(all);
    EXPECT_EQ(hooks->calls,
              (Calls{"AfterSingleGoalAchieved 2", "AfterSingleGoalAchieved 4", "AfterGoalAchieved"}));

    // Nothing changed: no sound, no single-goal hook, but the solved puzzle is reported again.
    hooks->calls.clear();
    EXPECT_EQ(CheckAsDrop(), nullptr);
    EXPECT_EQ(hooks->calls, (Calls{"AfterGoalAchieved"}));

    // Once the stage is over (the touch controller's deferred check still runs), it is not reported.
    hooks->calls.clear();
    touch->isGameOver = true;
    EXPECT_TRUE(goals->CheckGoalAchieved(false, true));
    EXPECT_TRUE(hooks->calls.empty());
    touch->isGameOver = false;

    // An extra item spoils world 2: the failed sound, no hook, idle colours.
    hooks->calls.clear();
    Item* extra = Place("Rectangle Overall", 2, 6, 6);
    EXPECT_EQ(CheckAsDrop(&all), failedClip);
    EXPECT_FALSE(all);
    EXPECT_TRUE(hooks->calls.empty());
    EXPECT_EQ(ComponentTint(*extra), GoalManager::IDLE_ITEM_COLOR);
    EXPECT_EQ(goals->GetResultArray(), (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(hints->calls.back(), 2);  // every matched world on every check
}

TEST_F(GoalManagerTest, ComparesCellsAsSetsWhateverTheItemsOrOrder) {
    // Goal: a square with its anti-diagonal; built from the triangle first, then the square twice.
    StartStage({{"Rectangle Overall", 3, 0, 0, 2}, {"Right Triangle LB Overall", 3, 0, 0, 2}});
    Place("Right Triangle LB Overall", 2, 0, 0, 3);
    EXPECT_FALSE(goals->CheckGoalAchievedByWorld(2, true));  // the square's top and right are missing
    Place("Rectangle Overall", 2, 0, 0, 3);
    EXPECT_TRUE(goals->CheckGoalAchievedByWorld(2, true));
    Place("Rectangle Overall", 2, 0, 0, 3);
    EXPECT_TRUE(goals->CheckGoalAchievedByWorld(2, true));  // repeats add nothing
    Place("Rectangular Corner LB Overall", 2, 0, 0, 1);
    EXPECT_TRUE(
        goals->CheckGoalAchievedByWorld(2, true));  // a corner along the square's edges shows nothing new
    Place("Rectangle Overall", 2, 5, 5, 1);
    EXPECT_FALSE(goals->CheckGoalAchievedByWorld(2, true));
}

TEST_F(GoalManagerTest, ADisabledWorldCountsAsMatchedAndIsLeftAlone) {
    StartStage(kGoal);
    viewports->enabled = {true, true, false};
    Place("Rectangle Overall", 2, 1, 1, 2);
    hooks->calls.clear();
    EXPECT_EQ(CheckAsDrop(), achievedClip);
    EXPECT_EQ(hooks->calls, (Calls{"AfterSingleGoalAchieved 2", "AfterGoalAchieved"}));
    EXPECT_FALSE(goals->GetResultArray()[2]);
    EXPECT_EQ(TintOf("Direction Front"), GoalManager::IDLE_DIRECTION_COLOR);

    viewports->enabled = {false, false, false};
    hooks->calls.clear();
    EXPECT_TRUE(goals->CheckGoalAchieved(true, true));
    EXPECT_EQ(hooks->calls, (Calls{"AfterGoalAchieved"}));
}

// A world the stage starts without (a camera gone dark) shows it: a darkened view, its grid and label
// dimmed, whatever later checks find; the others keep the idle and matched look.
TEST_F(GoalManagerTest, AWorldDisabledFromTheStartIsDrawnDark) {
    worldsEnabled = {false, true, true};
    StartStage(kGoal);
    auto cameraOf = [&](int w) {
        return World(w).transform()->Find("Camera")->gameObject()->GetComponent<engine::Camera>();
    };
    auto gridOf = [&](int w) {
        return World(w)
            .transform()
            ->Find("Grid")
            ->gameObject()
            ->GetComponent<engine::SpriteRenderer>()
            ->color();
    };
    const engine::Color idleBackground = cameraOf(4)->backgroundColor();
    EXPECT_EQ(cameraOf(2)->backgroundColor(), goals->disabledBackgroundColor);
    EXPECT_NE(idleBackground, goals->disabledBackgroundColor);
    EXPECT_EQ(gridOf(2), goals->disabledGridColor);
    EXPECT_EQ(TintOf("Direction Top"), goals->disabledDirectionColor);
    EXPECT_EQ(TintOf("Direction Left"), goals->achievedDirectionColor) << "the empty left view matches";
    EXPECT_EQ(TintOf("Direction Front"), GoalManager::IDLE_DIRECTION_COLOR);

    Place("Isosceles Triangle Up Overall", 4, 4, 0);
    CheckAsDrop();
    EXPECT_EQ(TintOf("Direction Top"), goals->disabledDirectionColor);
    EXPECT_EQ(gridOf(2), goals->disabledGridColor);
    EXPECT_EQ(cameraOf(4)->backgroundColor(), idleBackground);
}

// The selected item is deselected first; the check inside the deselection records the match and
// fires the hook, then the outer check fires it a second time. Only the outer check may report.
TEST_F(GoalManagerTest, AMatchWhileAnItemIsSelectedDeselectsItFirst) {
    StartStage(kGoal);
    Place("Isosceles Triangle Up Overall", 4, 4, 0);
    Item* square = Place("Rectangle Overall", 2, 1, 1, 2);
    square->SetIsSelected(true, false);
    touch->curSelectedItem = square->gameObject();
    hooks->calls.clear();

    EXPECT_EQ(CheckAsDrop(), achievedClip);
    EXPECT_FALSE(square->isSelected);
    // Inner check: worlds 2 and 4 change; outer: world 2 again, world 4 already recorded.
    EXPECT_EQ(hooks->calls, (Calls{"AfterSingleGoalAchieved 2", "AfterSingleGoalAchieved 4",
                                   "AfterSingleGoalAchieved 2", "AfterGoalAchieved"}));
    EXPECT_EQ(ComponentTint(*square), goals->achievedItemColor);
}

TEST_F(GoalManagerTest, ASelectedItemKeepsWhiteUntilDeselectedThenTakesTheWorldsColour) {
    StartStage(kGoal);
    Item* square = Place("Rectangle Overall", 2, 1, 1, 2);
    square->SetIsSelected(true, false);
    goals->CheckGoalAchieved(true, true);
    EXPECT_EQ(ComponentTint(*square), Item::selectedItemColor);
    square->SetIsSelected(false, false);
    EXPECT_EQ(ComponentTint(*square), goals->achievedItemColor);
}

TEST_F(GoalManagerTest, AMissingWorldEndsTheCheckWithoutRecording) {
    StartStage(kGoal);
    engine::DestroyImmediate(&World(4));
    EXPECT_THROW(goals->CheckGoalAchieved(true, true), std::runtime_error);
    EXPECT_EQ(goals->GetResultArray(), (std::array<bool, 3>{false, true, false}));
}

TEST_F(GoalManagerTest, ABrokenGoalFileStopsTheStartBeforeTheFirstCheck) {
    StartStageWithGoalText("QUAD 0\n0000 LNAB\nQUAD x\n");
    EXPECT_TRUE(log.Contains("Wrong format: Stages/Test line 3"))
        << (log.lines().empty() ? "" : log.lines().back());
    EXPECT_TRUE(hooks->calls.empty());
    EXPECT_EQ(goals->GoalICCArray[0].ICBPArray(0, 0).ICList.size(), 1u);
}

TEST_F(GoalManagerTest, AMissingGoalFileLeavesEmptyGoals) {
    StartStage({});
    goals->InitializeStage();
    goals->LoadFileAsStage("NoSuchStage");
    EXPECT_TRUE(goals->CheckGoalAchieved(false, false));
}

}  // namespace
}  // namespace game::testing
