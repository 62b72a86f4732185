#pragma once

#include <string>

namespace game {

// The geometry every puzzle grid shares. A grid has 11 x 11 cells [x, y], x to the right and y
// upward; cell [x, y] belongs to the point (x, y) of the plane that shows it, one world unit apart.
// A goal world's playing area is GRID_SIZE units wide, so its item edges need the points 0..10.
inline constexpr int GRID_SIZE = 10;
inline constexpr int GRID_POINTS = GRID_SIZE + 1;

// Worlds 2, 3 and 4 (top, left and front views) are the goal worlds; world 1 is the overview.
inline constexpr int FIRST_GOAL_WORLD = 2;
inline constexpr int GOAL_WORLD_COUNT = 3;
// An item shows one of five sizes, 1 to 5; its size grid index is size - 1.
inline constexpr int ITEM_SIZE_COUNT = 5;

// The goal grid of world n is grid n - 2.
constexpr int GoalIndexOfWorld(int worldNum) {
    return worldNum - FIRST_GOAL_WORLD;
}
inline std::string WorldObjectName(int worldNum) {
    return "World" + std::to_string(worldNum);
}

}  // namespace game
