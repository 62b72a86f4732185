/*
 * Sorts the players' best scores, then walks them once to give ranks, copy the leading rows and
 * pick out one player's entry.
 */
#include "game/services/ScoreRanking.h"

#include <algorithm>

#include "game/scores/ScoreRules.h"

namespace game {

ScorePage RankScores(std::vector<std::pair<std::string, int64_t>> bestByPlayer, int rowCount,
                     const std::string& playerId) {
    std::sort(bestByPlayer.begin(), bestByPlayer.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? scores::IsBetterScore(a.second, b.second) : a.first < b.first;
    });
    ScorePage page;
    page.valid = true;
    int64_t rank = 0;
    for (size_t i = 0; i < bestByPlayer.size(); ++i) {
        // At i = 2 a score equal to its neighbour keeps rank 2; a different one at i = 3 gets 4.
        if (i == 0 || bestByPlayer[i].second != bestByPlayer[i - 1].second)
            rank = static_cast<int64_t>(i) + 1;
        ScoreEntry entry{rank, bestByPlayer[i].first, bestByPlayer[i].second};
        // The walk goes on past rowCount, since the player may rank below it.
        if (static_cast<int>(i) < rowCount)
            page.scores.push_back(entry);
        if (!playerId.empty() && entry.playerId == playerId)
            page.playerScore = entry;
    }
    return page;
}

}  // namespace game
