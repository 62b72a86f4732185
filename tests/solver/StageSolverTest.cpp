/*
 * Runs the stage solver on small puzzles made from the shipped item shapes. PuzzleOf draws a list
 * of placed items into goal worlds and parses a text into the shelf's offer, and SolveStage then
 * searches with the same item library. The solver may use other items than those the goal was
 * drawn with, so the tests mostly check counts and reasons instead of comparing placements with
 * the drawn list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/resources/RegisterResourceTypes.h"
#include "engine/resources/Resources.h"
#include "game/shapes/ShapeTable.h"
#include "game/solver/ShelfOffer.h"
#include "game/solver/StageSolver.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using engine::testing::SourceDir;

// The solver over the shipped items.
class SolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterResourceTypes();
        engine::Resources::SetRoot(SourceDir() / "content");
    }
    // The cache is reached through static calls and outlives the fixture, so it is emptied here to
    // keep one test's resources out of the next.
    void TearDown() override { engine::Resources::ClearCache(); }

    // Constructed before SetUp runs, so loading the table cannot rely on the resource root set
    // there; it gets its folder directly.
    ItemLibrary items{LoadShapeTable(SourceDir() / "content" / "Shapes")};
};

// A puzzle whose goal is what the given items draw.
StagePuzzle PuzzleOf(const std::vector<PlacedItem>& drawn, const std::string& shelf, ItemLibrary& items) {
    // A placed item reads name, size, x, y, world: {"Rectangle Overall", 3, 4, 4, 4} is size 3 at
    // (4, 4) in world 4.
    StagePuzzle puzzle;
    puzzle.goals = BuildWorlds(drawn, items);
    puzzle.shelf = ParseShelf(shelf);
    return puzzle;
}

TEST_F(SolverTest, FindsTheFewestItems) {
    // A square with a diagonal: two triangles, or the square and one triangle; never three.
    auto puzzle =
        PuzzleOf({{"Right Triangle LB Overall", 2, 1, 1, 4}, {"Right Triangle RT Overall", 2, 1, 1, 4}},
                 "Rectangle Overall=2;Right Triangle LB Overall=2;Right Triangle RT Overall=1", items);
    StageSolution s = SolveStage(puzzle, items);
    ASSERT_TRUE(s.solvable) << s.reason;
    EXPECT_EQ(s.placements.size(), 2u);
}

TEST_F(SolverTest, SharesTheShelfBetweenTheWorlds) {
    // Each view alone would take the one square; the other must be drawn with two corners.
    auto puzzle = PuzzleOf(
        {{"Rectangle Overall", 2, 0, 0, 2}, {"Rectangle Overall", 3, 4, 4, 4}},
        "Rectangle Overall=1;Rectangular Corner LB Overall=2;Rectangular Corner RT Overall=2", items);
    StageSolution s = SolveStage(puzzle, items);
    ASSERT_TRUE(s.solvable) << s.reason;
    // One square for one world plus a pair of corners for the other makes three.
    EXPECT_EQ(s.placements.size(), 3u);
    EXPECT_EQ(std::count_if(s.placements.begin(), s.placements.end(),
                            [](const PlacedItem& p) { return p.item == "Rectangle Overall"; }),
              1);
}

TEST_F(SolverTest, IgnoresADisabledWorld) {
    auto puzzle = PuzzleOf({{"Rectangle Overall", 2, 0, 0, 2}, {"Circle Overall", 3, 2, 2, 3}},
                           "Rectangle Overall=1", items);
    // The shelf has no circle for world 3, so the puzzle fails while that world counts. This shows
    // that the success below comes from disabling it.
    EXPECT_FALSE(SolveStage(puzzle, items).solvable);
    // Index 0 is world 2, so the middle entry switches off world 3.
    puzzle.enabled = {true, false, true};
    StageSolution s = SolveStage(puzzle, items);
    ASSERT_TRUE(s.solvable) << s.reason;
    ASSERT_EQ(s.placements.size(), 1u);
    EXPECT_EQ(s.placements[0].Describe(), "\"Rectangle Overall\" size 2 at (0, 0) in world 2");
}

TEST_F(SolverTest, SaysWhyAStageIsUnsolvable) {
    // Each world can be drawn by itself, but together they need two squares and the shelf has one.
    // The reason must therefore speak of copies and not of a cell.
    auto twoSquares = PuzzleOf({{"Rectangle Overall", 1, 0, 0, 2}, {"Rectangle Overall", 1, 5, 5, 4}},
                               "Rectangle Overall=1", items);
    StageSolution s = SolveStage(twoSquares, items);
    EXPECT_FALSE(s.solvable);
    EXPECT_EQ(s.reason, "the shelf offers too few copies: a match needs 2 items (2 x \"Rectangle Overall\")");

    auto circle = PuzzleOf({{"Circle Overall", 1, 3, 3, 3}}, "Rectangle Overall=4", items);
    s = SolveStage(circle, items);
    EXPECT_FALSE(s.solvable);
    // rfind from position 0 tests for a prefix; which arc the message names after "AR" is left
    // open.
    EXPECT_EQ(s.reason.rfind("world 3 (left view) cell [3, 3] needs AR", 0), 0u) << s.reason;
}

TEST_F(SolverTest, KeepsItemsInsideThePlayingArea) {
    // The pictures of a unit circle at point 10 would put its rectangle past the edge.
    StagePuzzle puzzle;
    // The four arcs go straight into one cell of world 2's goal. The shelf does offer a circle, so
    // the refusal is about where it would lie and not about stock.
    for (const char* arc : {"ARBL", "ARBR", "ARTL", "ARTR"})
        puzzle.goals[0].ICBPArray(10, 0).ICList.emplace_back(nullptr, arc);
    puzzle.shelf = ParseShelf("Circle Overall=1");
    EXPECT_FALSE(SolveStage(puzzle, items).solvable);
}

}  // namespace
}  // namespace game
