/*
 * Turns stage records into a score for each requested board, sends the scores to the game services
 * and fetches leaderboard pages and player profiles. PostScore calculates first, then reports each
 * board on its own, and both outcomes end in OnScorePosted. That method clears the board's pending
 * preference on success, which is what stops the manager from posting it again.
 */
#include "game/progress/LeaderboardPosts.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/StdCompat.h"
#include "game/common/Preferences.h"
#include "game/scores/ScoreRules.h"

namespace game {

namespace {

// The shortest text that reads back as the same float, as the game's logs print it.
std::string FloatText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so result.ptr marks the end; the shortest form of a
    // float fits well within 32 characters.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// 2 stands for both boards; 0 and 1 name a single one by its enum value.
bool Includes(int lboardType, LeaderboardType board) {
    return lboardType == 2 || lboardType == static_cast<int>(board);
}

}  // namespace

// The result is indexed by board type, and a board that was not asked for stays at -1. With
// lboardType 1, slot 0 is -1 and slot 1 holds the best play score, or ERROR_CODE when the totals
// cannot be posted.
std::array<int64_t, 2> LeaderboardPosts::CalculateScore(int lboardType,
                                                        const std::vector<StageInfo>& stageInfoList) {
    std::array<int64_t, 2> result{-1, -1};
    struct Board {
        LeaderboardType type;
        const char *items, *time, *score;
    };
    static const Board boards[] = {
        {LeaderboardType::FIRST_PLAY, "fpUsedItemNum: ", " / fpClearTime: ", "First Play Score: "},
        {LeaderboardType::BEST_PLAY, "bpUsedItemNum: ", " / bpClearTime: ", "Best Play Score: "},
    };
    for (const Board& board : boards) {
        if (!Includes(lboardType, board.type))
            continue;
        const scores::PlayTotals totals = scores::TotalsOf(board.type, stageInfoList);
        engine::Log(board.items + std::to_string(totals.usedItemNum) + board.time +
                    FloatText(totals.clearTime));
        const int64_t score = scores::ScoreOf(totals);
        engine::Log(board.score + std::to_string(score));
        result[static_cast<size_t>(board.type)] = scores::IsPostable(totals) ? score : scores::ERROR_CODE;
    }
    return result;
}

void LeaderboardPosts::PostScore(int lboardType, const std::vector<StageInfo>& stageInfoList) {
    notices_(ServiceNotice::Key(CloudNotificationType::IDLE, "UPDATE_LBOARD_START"));
    const auto scores = CalculateScore(lboardType, stageInfoList);
    for (LeaderboardType type : {LeaderboardType::FIRST_PLAY, LeaderboardType::BEST_PLAY}) {
        if (!Includes(lboardType, type))
            continue;
        const int board = static_cast<int>(type);
        if (scores[board] == scores::ERROR_CODE) {
            // Totals that cannot be posted take the failure path without a call to the services,
            // and the loop goes on to the other board.
            OnScorePosted(board, false);
            continue;
        }
        services_->ReportScore(BoardId(type), scores[board],
                               [this, board](bool success) { OnScorePosted(board, success); });
    }
}

// A failure is only logged: there is no notice, and the pending flag keeps its value for a later
// retry. Any type other than 0 counts as best play.
void LeaderboardPosts::OnScorePosted(int lboardType, bool success) {
    if (!success) {
        engine::Log(lboardType == 0 ? "OnScorePosted - First Play: Failed"
                                    : "OnScorePosted - Best Play: Failed");
        return;
    }
    if (lboardType == 0) {
        notices_(ServiceNotice::Key(CloudNotificationType::POSITIVE, "UPDATE_FP_LBOARD_SUCCESS"));
        engine::Log("OnScorePosted - First Play: Success");
        prefs::FIRST_LBOARD_TO_BE_UPDATED.Set(0);
        engine::Log("SetInt - First_LBOARD_TO_BE_UPDATED: 0");
    } else {
        notices_(ServiceNotice::Key(CloudNotificationType::POSITIVE, "UPDATE_BP_LBOARD_SUCCESS"));
        engine::Log("OnScorePosted - Bset Play: Success");
        prefs::BEST_LBOARD_TO_BE_UPDATED.Set(0);
        engine::Log("SetInt - BEST_LBOARD_TO_BE_UPDATED: 0");
    }
}

const std::string& LeaderboardPosts::BoardId(LeaderboardType type) const {
    return type == LeaderboardType::FIRST_PLAY ? config_().firstPlayLeaderboard
                                               : config_().bestPlayLeaderboard;
}

void LeaderboardPosts::LoadLeaderboard(LeaderboardType type, LeaderboardCallback callback) {
    services_->LoadScores(BoardId(type), LBOARD_MAX_COUNT,
                          [type, callback](ScorePage page) { callback(type, page); });
}

void LeaderboardPosts::LoadUsers(LeaderboardType type, const ScorePage& page,
                                 const std::vector<std::string>& userIDs, UsersCallback callback) {
    if (userIDs.empty()) {
        engine::Log("Load Users - userIDs is empty");
        // The callback runs before this method returns, and std::nullopt tells that no lookup was
        // made, as opposed to a lookup that found no profiles.
        callback(type, page, std::nullopt);
        return;
    }
    services_->LoadUsers(userIDs, [type, page, callback](std::vector<PlayerProfile> profiles) {
        callback(type, page, profiles);
    });
}

}  // namespace game
