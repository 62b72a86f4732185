#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/services/GameServices.h"

namespace game {

// One leaderboard row as shown.
struct RankRow {
    int64_t rank = 0;
    std::string userName;
    std::string usedItemNum;  // "471 / 500"
    std::string clearTime;    // "0h 2m 5s"
    bool unusual = false;     // fewer items than a real clear can use
};

// The rows of a board page in rank order, each keeping its own rank: tied ranks keep the page's
// order, gaps leave no empty rows, and ranks beyond the page are listed after the rest.
std::vector<RankRow> BuildRankRows(const std::vector<ScoreEntry>& scores,
                                   const std::optional<std::vector<PlayerProfile>>& profiles,
                                   int totalItemNum, int minUsedItemNum);

}  // namespace game
