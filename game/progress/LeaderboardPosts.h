#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/ServiceNotice.h"
#include "game/records/StageInfo.h"
#include "game/scores/LeaderboardType.h"
#include "game/services/GameServices.h"
#include "game/services/ServiceConfig.h"

namespace game {

// The two leaderboards as the game uses them: the scores of the records (by the score rules)
// posted with the pending flags "FIRST_LBOARD_TO_BE_UPDATED" and "BEST_LBOARD_TO_BE_UPDATED"
// cleared only by a successful post, and pages of the boards with their players' profiles.
// `lboardType` is the game's board choice: 0 the first-play board, 1 the best-play board, 2 both.
class LeaderboardPosts {
public:
    static constexpr int LBOARD_MAX_COUNT = 50;

    using LeaderboardCallback = std::function<void(LeaderboardType, const ScorePage&)>;
    using UsersCallback = std::function<void(LeaderboardType, const ScorePage&,
                                             const std::optional<std::vector<PlayerProfile>>&)>;

    // `config` gives the boards' identifiers when they are first needed.
    LeaderboardPosts(std::shared_ptr<GameServices> services, std::function<const ServiceConfig&()> config,
                     ServiceNoticeSink notices)
        : services_(std::move(services)), config_(std::move(config)), notices_(std::move(notices)) {}

    // [first-play score, best-play score] of the board choice, logged; -1 where not computed,
    // scores::ERROR_CODE for too few items.
    static std::array<int64_t, 2> CalculateScore(int lboardType, const std::vector<StageInfo>& stageInfoList);
    // Reports the scores of the choice; one that may not be posted fails at once. The caller has
    // checked the sign-in.
    void PostScore(int lboardType, const std::vector<StageInfo>& stageInfoList);
    void OnScorePosted(int lboardType, bool success);

    void LoadLeaderboard(LeaderboardType type, LeaderboardCallback callback);
    // No identifiers: the callback at once, with no profiles.
    void LoadUsers(LeaderboardType type, const ScorePage& page, const std::vector<std::string>& userIDs,
                   UsersCallback callback);

private:
    const std::string& BoardId(LeaderboardType type) const;

    std::shared_ptr<GameServices> services_;
    std::function<const ServiceConfig&()> config_;
    ServiceNoticeSink notices_;
};

}  // namespace game
