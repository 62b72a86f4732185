/*
 * Compares two grids cell by cell and stops at the first difference.
 */
#include "game/puzzle/GoalCheck.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {
bool EveryNameIn(const std::vector<ItemComponent>& names, const std::vector<ItemComponent>& in) {
    return std::all_of(names.begin(), names.end(), [&](const ItemComponent& n) {
        return std::find(in.begin(), in.end(), n) != in.end();
    });
}
}  // namespace

bool GridMeetsGoal(const ItemComponentCoombination& goal, const ItemComponentCoombination& built) {
    for (int x = 0; x < GRID_POINTS; ++x) {
        for (int y = 0; y < GRID_POINTS; ++y) {
            const auto& g = goal.ICBPArray(x, y).ICList;
            const auto& b = built.ICBPArray(x, y).ICList;
            // Both directions are needed: goal {A} against built {A, B} passes the first test and
            // fails the second. Two empty lists pass both.
            if (!EveryNameIn(g, b) || !EveryNameIn(b, g))
                return false;
        }
    }
    return true;
}

}  // namespace game
