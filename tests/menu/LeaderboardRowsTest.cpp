/*
 * Checks two pieces of plain logic without loading a scene: turning leaderboard scores into
 * display rows, and moving pop-ups that would leave the screen. Both are called directly with
 * numbers and their return values compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menu/PopUpPlacement.h"
#include "game/menu/RankRows.h"

namespace game {
namespace {

TEST(LeaderboardRows, ValuesSplitIntoItemsAndTime) {
    struct Case {
        int64_t value;
        std::string used;
        std::string time;
        bool unusual;
    };
    // A value holds the items in the millions and the seconds below: 470003725 is 470 items and
    // 3725 s, which is 1h 2m 5s. The flag depends on the last argument, 470: 469 is unusual, while
    // 470 itself is not.
    const std::vector<Case> cases = {
        {471000125, "471 / 500", "0h 2m 5s", false},
        {469000060, "469 / 500", "0h 1m 0s", true},
        {470003725, "470 / 500", "1h 2m 5s", false},
    };
    for (const Case& c : cases) {
        // No profiles are passed at all, which has to give the name UNKNOWN rather than an empty
        // result.
        const auto rows = BuildRankRows({{1, "p", c.value}}, std::nullopt, 500, 470);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].usedItemNum, c.used) << c.value;
        EXPECT_EQ(rows[0].clearTime, c.time) << c.value;
        EXPECT_EQ(rows[0].unusual, c.unusual) << c.value;
        EXPECT_EQ(rows[0].userName, "UNKNOWN");
    }
}

// Ranks that are tied, have gaps or lie beyond the page keep their own numbers, in rank order,
// one row each.
TEST(LeaderboardRows, TiedGappedAndFarRanksListInRankOrder) {
    // Handed over out of order, with b before c at rank 2. Player z has no profile below and still
    // gets a row.
    const std::vector<ScoreEntry> page = {{7, "g", 490000100},
                                          {2, "b", 480000100},
                                          {2, "c", 480000100},
                                          {1, "a", 470000100},
                                          {120, "z", 499000100}};
    const std::vector<PlayerProfile> profiles = {{"a", "Ada"}, {"b", "Bo"}, {"c", "Cy"}, {"g", "Gus"}};
    const auto rows = BuildRankRows(page, profiles, 500, 470);
    std::vector<std::pair<int64_t, std::string>> got;
    for (const auto& r : rows) got.emplace_back(r.rank, r.userName);
    const std::vector<std::pair<int64_t, std::string>> want = {
        {1, "Ada"}, {2, "Bo"}, {2, "Cy"}, {7, "Gus"}, {120, "UNKNOWN"}};
    EXPECT_EQ(got, want);
}

// The result takes the place of the offset, not of the position: with base 450 the held position
// 340 gives 340 - 450 = -110. For the warning the base is half the width, 540, so 300 gives 300 -
// 540 = -240.
TEST(PopUpPlacement, PopUpsAreKeptInsideTheScreen) {
    EXPECT_FLOAT_EQ(PopUpPlacement::ScorePanelX(0, 0, 400), 0);           // inside: unchanged
    EXPECT_FLOAT_EQ(PopUpPlacement::ScorePanelX(-400, 0, 400), 60);       // p = -400 → -340
    EXPECT_FLOAT_EQ(PopUpPlacement::ScorePanelX(450, 20, 400), -110);     // p = 470 → 340
    EXPECT_FLOAT_EQ(PopUpPlacement::WarningX(0, 1080, 0, 600), 0);        // centred
    EXPECT_FLOAT_EQ(PopUpPlacement::WarningX(0, 1080, -400, 600), -240);  // p = 140 → 300
}

}  // namespace
}  // namespace game
