#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/services/GameServices.h"

namespace game {

// A leaderboard page from each player's best score: better first (scores::IsBetterScore), equal scores share
// a rank (1, 2, 2, 4), ties ordered by player id; the first `rowCount` rows, and `playerId`'s own entry
// wherever it ranks (none when that player has no score or is "").
ScorePage RankScores(std::vector<std::pair<std::string, int64_t>> bestByPlayer, int rowCount,
                     const std::string& playerId);

}  // namespace game
