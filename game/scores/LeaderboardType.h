#pragma once

namespace game {

// The two leaderboards: the scores of the first clearing plays and of the best plays.
enum class LeaderboardType { FIRST_PLAY = 0, BEST_PLAY = 1 };

}  // namespace game
