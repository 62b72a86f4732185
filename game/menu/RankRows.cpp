/*
 * Turns a page of leaderboard scores into display rows: it sorts a copy by rank, splits each
 * packed value into items and time, and looks up the player's name by id.
 */
#include "game/menu/RankRows.h"

#include <algorithm>

#include "game/common/TimeTexts.h"
#include "game/menu/ScoreTexts.h"

namespace game {

std::vector<RankRow> BuildRankRows(const std::vector<ScoreEntry>& scores,
                                   const std::optional<std::vector<PlayerProfile>>& profiles,
                                   int totalItemNum, int minUsedItemNum) {
    std::vector<ScoreEntry> ordered = scores;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.rank < b.rank; });
    std::vector<RankRow> rows;
    rows.reserve(ordered.size());
    for (const ScoreEntry& score : ordered) {
        const BoardValue v = SplitBoardValue(score.value);
        RankRow row;
        row.rank = score.rank;
        row.usedItemNum = UsedOfTotal(static_cast<int>(v.usedItems), totalItemNum, " / ");
        row.clearTime = HourMinSecText(v.seconds);
        // Strictly fewer: a score that uses exactly minUsedItemNum items still counts as usual.
        row.unusual = v.usedItems < minUsedItemNum;
        // This name stays when there is no profile list at all, or when the list has no entry with
        // the score's player id.
        row.userName = "UNKNOWN";
        if (profiles) {
            auto it = std::find_if(profiles->begin(), profiles->end(),
                                   [&](const PlayerProfile& p) { return p.id == score.playerId; });
            if (it != profiles->end())
                row.userName = it->displayName;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace game
