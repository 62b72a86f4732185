/*
 * Tells two kinds of leaderboard apart by fixed numeric values.
 */
#pragma once

namespace game {

enum class LeaderboardType { FIRST_PLAY = 0, BEST_PLAY = 1 };

}  // namespace game
