/*
 * Runs GridMeetsGoal over a table of small goal and built grids and compares its answer with the
 * expected one. The cases fix the rule that a cell matches when both sides hold the same set of
 * names, whatever their order or repeats, and that a single differing cell fails the whole grid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzle/GoalCheck.h"

namespace game {
namespace {

struct Cell {
    int x, y;
    std::vector<const char*> names;
};

// Cells that are not listed stay empty. Names are appended as given, repeats included, and the
// null beside each name means the comparison has to work from names alone.
ItemComponentCoombination Grid(const std::vector<Cell>& cells) {
    ItemComponentCoombination grid;
    for (const Cell& c : cells) {
        for (const char* n : c.names) grid.ICBPArray(c.x, c.y).ICList.emplace_back(nullptr, n);
    }
    return grid;
}

struct MatchCase {
    const char* what;
    std::vector<Cell> goal;
    std::vector<Cell> built;
    bool matched;
};

const MatchCase kCases[] = {
    {"empty goal, empty world", {}, {}, true},
    {"empty goal, a placed component", {}, {{4, 4, {"LNAB"}}}, false},
    {"the same cells",
     {{0, 0, {"LNAB", "LNAD"}}, {10, 10, {"C300"}}},
     {{0, 0, {"LNAB", "LNAD"}}, {10, 10, {"C300"}}},
     true},
    {"order does not matter", {{2, 3, {"LNAB", "LNAD"}}}, {{2, 3, {"LNAD", "LNAB"}}}, true},
    {"a goal name twice is met by one", {{2, 3, {"LNAB", "LNAB"}}}, {{2, 3, {"LNAB"}}}, true},
    {"a built name twice meets one", {{2, 3, {"LNAB"}}}, {{2, 3, {"LNAB", "LNAB", "LNAB"}}}, true},
    {"a missing name", {{2, 3, {"LNAB", "LNAD"}}}, {{2, 3, {"LNAB"}}}, false},
    {"an extra name", {{2, 3, {"LNAB"}}}, {{2, 3, {"LNAB", "LNAD"}}}, false},
    {"the right name in the wrong cell", {{2, 3, {"LNAB"}}}, {{3, 2, {"LNAB"}}}, false},
    {"names compare case-sensitively", {{0, 0, {"LNAB"}}}, {{0, 0, {"lnab"}}}, false},
    {"a goal cell left empty", {{0, 0, {"LNAB"}}, {1, 0, {"LNAB"}}}, {{0, 0, {"LNAB"}}}, false},
};

class GridMeetsGoalTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(GridMeetsGoalTest, ComparesEachCellAsASetOfNames) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(GridMeetsGoal(Grid(c.goal), Grid(c.built)), c.matched);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridMeetsGoalTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MatchCase>& param) {
                             // Named by index because the descriptions contain spaces, which
                             // GoogleTest does not accept in names. Inserting a case renumbers
                             // those after it.
                             return "case" + std::to_string(param.index);
                         });

}  // namespace
}  // namespace game
