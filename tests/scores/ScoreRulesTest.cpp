// The score rules alone, as the shared server takes them: no engine, no game services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scores/ScoreRules.h"
#include "tests/support/StageRecords.h"

namespace game::scores {
namespace {

// First plays took one more item a stage and twice the time.
std::vector<StageInfo> Records(int items, float seconds) {
    // The last two arguments are the extra items per stage and the time factor of the first plays.
    return StoryRecords(items, seconds, 1, 2);
}

// The expected scores are items times 1,000,000 plus whole seconds, capped at 999,999. 500 items
// in 3600.7 s give 500,003,600, with the fraction cut off. The first plays took 50 more items and
// 7201.4 s, which gives 550,007,201.
TEST(ScoreRules, ItemsThenCappedWholeSecondsInSixtyFourBits) {
    struct Case {
        const char* name;
        std::vector<StageInfo> list;
        int64_t best, first;
        bool bestPostable;
    };
    // Starts from the list of the first case and adds two records that must not count, so the
    // expected scores are the same as there.
    std::vector<StageInfo> withOthers = Records(500, 3600.7f);
    withOthers.push_back(
        Record("StageA01").Cleared().Best(9999, 900).First(9999, 900).Total(900));  // extra stages never
                                                                                    // count
    withOthers.push_back(Record("Stage199").Best(5, 5).First(5, 5).Total(5));  // nor do records not cleared
    // The rows at 469 and 470 items pin the posting floor from both sides. The last two exceed
    // 2,147,483,647, the largest signed 32-bit value, and would come out wrong in a narrower type.
    const Case cases[] = {
        {"500 items in 3600.7 s", Records(500, 3600.7f), 500003600, 550007201, true},
        {"469 items are under the floor", Records(469, 100), 469000100, 516000200, false},
        {"470 items are postable", Records(470, 100), 470000100, 517000200, true},
        {"the time is capped", Records(500, 2000000), 500999999, 550999999, true},
        {"extra stages and open records do not count", withOthers, 500003600, 550007201, true},
        {"a sum past 2,147 items", Records(2200, 10), 2200000010, 2420000020, true},
        {"a sum far past the 32-bit range", Records(9000, 999999), 9000999999, 9900999999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayTotals best = TotalsOf(LeaderboardType::BEST_PLAY, c.list);
        EXPECT_EQ(ScoreOf(best), c.best);
        EXPECT_EQ(IsPostable(best), c.bestPostable);
        EXPECT_EQ(ScoreOf(TotalsOf(LeaderboardType::FIRST_PLAY, c.list)), c.first);
    }
}

TEST(ScoreRules, TheSmallerScoreIsTheBetter) {
    // The first argument is the new score and the second the one it would replace.
    EXPECT_TRUE(IsBetterScore(400, 500));
    EXPECT_FALSE(IsBetterScore(500, 400));
    EXPECT_FALSE(IsBetterScore(500, 500)) << "an equal score replaces nothing";
}

}  // namespace
}  // namespace game::scores
