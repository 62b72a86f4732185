/*
 * Checks how the stage lists of the menu are built from plain records, with no engine or scene
 * running. Most cases hand Build a list kind, a plan of stages per day and some records, then read
 * single entries of the result through Entry. The others check the score line and the choice of
 * page from the latest played stage. Days and entries are counted from 1 in the tests and in stage
 * names, while the page numbers that the rules give back are counted from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/StageName.h"
#include "game/menu/StageListRules.h"
#include "tests/support/StageRecords.h"

namespace game {
namespace {

using S = StageCompletionStatus;
// One number per day, the first for day 1: 6+5+3+7+3+7+7+7 gives the 45 stages expected as the
// story's total.
const std::vector<int> STORY = {6, 5, 3, 7, 3, 7, 7, 7};  // the shipped plan
const std::vector<int> EXTRA = {7, 7};

const StageEntryView& Entry(const StageListView& v, int day, int entry) {
    // Both numbers start at 1. A 0 wraps to a huge index, and at() then throws, which fails the
    // test instead of reading outside the list.
    return v.pages.at(static_cast<size_t>(day - 1)).at(static_cast<size_t>(entry - 1));
}

TEST(StageListRules, NoRecordsLockTheStoryAndOpenOnlyTheFirstExtraStage) {
    const StageListView story = StageListRules::Build(StageListRules::STORY_LIST, STORY, {}, 0);
    for (const auto& page : story.pages)
        for (const auto& e : page) EXPECT_EQ(e.status, S::LOCKED) << e.stageName;
    EXPECT_EQ(story.completed, 0);
    EXPECT_EQ(story.total, 45);
    EXPECT_FALSE(story.allCleared);

    const StageListView extra = StageListRules::Build(StageListRules::EXTRA_LIST, EXTRA, {}, 0);
    EXPECT_EQ(Entry(extra, 1, 1).stageName, "StageA01");
    EXPECT_EQ(Entry(extra, 1, 1).status, S::UNLOCKED);
    // Extra stage numbers run on across the pages: seven on the first page make the first of the
    // second A08 and its last A14.
    EXPECT_EQ(Entry(extra, 2, 1).stageName, "StageA08");
    EXPECT_EQ(Entry(extra, 2, 1).status, S::LOCKED);
    EXPECT_EQ(Entry(extra, 2, 7).titleKey, "STAGE_A14_TITLE");
    EXPECT_EQ(extra.total, 14);
}

TEST(StageListRules, AMidnightRecordOpensItsDayThroughTheMidnightStage) {
    const StageListView v = StageListRules::Build(StageListRules::STORY_LIST, STORY, {Record("StageM03")}, 0);
    EXPECT_EQ(Entry(v, 3, 1).status, S::UNLOCKED);
    EXPECT_EQ(Entry(v, 3, 1).stageName, "Stage301");
    // The entry keeps the name and title of Stage301, but the stage it leads to is the midnight
    // one that has the record; its neighbour without a record leads to itself.
    EXPECT_EQ(Entry(v, 3, 1).targetStageName, "StageM03");
    EXPECT_EQ(Entry(v, 3, 1).titleKey, "STAGE_301_TITLE");
    EXPECT_EQ(Entry(v, 3, 2).status, S::LOCKED);
    EXPECT_EQ(Entry(v, 3, 2).targetStageName, "Stage302");
    // Counted from 0, so 2 is day 3.
    EXPECT_EQ(v.lastPlayedDay, 2);
}

// A tap on a locked entry says which stage opens it: the one before it in the list, across pages.
TEST(StageListRules, ALockedEntryNamesTheStageThatOpensIt) {
    // Stage101 is cleared and Stage102 only has a record, so 103 is the first locked entry.
    // Further on, the stage named may be locked itself: 201 names 106, the sixth and last of day
    // 1, though 106 has no record either.
    const StageListView story = StageListRules::Build(StageListRules::STORY_LIST, STORY,
                                                      {Record("Stage101").Cleared(), Record("Stage102")}, 0);
    const StageListView extra = StageListRules::Build(StageListRules::EXTRA_LIST, EXTRA, {}, 0);
    struct Case {
        const StageListView& list;
        int day, entry;
        const char* behind;
    } cases[] = {
        {story, 1, 1, ""},  // cleared
        {story, 1, 2, ""},  // open
        {story, 1, 3, "STAGE_102_TITLE"},
        {story, 2, 1, "STAGE_106_TITLE"},  // the first of a day waits for the last of the day before
        {story, 8, 7, "STAGE_806_TITLE"},
        {extra, 1, 1, ""},
        {extra, 2, 1, "STAGE_A07_TITLE"},
    };
    for (const Case& c : cases) {
        const StageEntryView& e = Entry(c.list, c.day, c.entry);
        EXPECT_EQ(e.lockedBehindTitleKey, c.behind) << e.stageName;
    }
}

TEST(StageListRules, ScoreLinesTruncateTheClearTime) {
    struct Case {
        StageInfo record;
        std::string line;
    };
    // Fractions of a second are dropped, not rounded: 125.7 s becomes 125, which is 2 minutes and
    // 5 seconds, and 59.9 s stays at 0m 59s instead of turning into a full minute. The last story
    // stage shows its own word in place of time and score.
    const std::vector<Case> cases = {
        {Record("Stage101").Cleared().Best(125.7f, 3).Total(5), "\xE2\x94\x94 2m 5s, 3/5"},
        {Record("Stage102").Cleared().Best(59.9f, 4).Total(6), "\xE2\x94\x94 0m 59s, 4/6"},
        {Record("Stage103").Cleared().Best(60.0f, 2).Total(2), "\xE2\x94\x94 1m 0s, 2/2"},
        {Record("Stage807").Cleared().Best(300.0f, 9).Total(9), "\xE2\x94\x94 Ending"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StageListRules::ScoreLine(c.record), c.line) << *c.record.GetStageName();
}

TEST(StageListRules, CountsCompletionAndAllClearedFromTheRecords) {
    std::vector<StageInfo> some = {Record("Stage101").Cleared().Best(10, 1).Total(1),
                                   Record("Stage102").Cleared().Best(10, 1).Total(1), Record("Stage103")};
    StageListView v = StageListRules::Build(StageListRules::STORY_LIST, STORY, some, 0);
    // Three records but two completed: a record without a clear opens Stage103, adds nothing to
    // the count and leaves its score text empty.
    EXPECT_EQ(v.completed, 2);
    EXPECT_EQ(Entry(v, 1, 1).status, S::COMPLETED);
    EXPECT_EQ(Entry(v, 1, 3).status, S::UNLOCKED);
    EXPECT_TRUE(Entry(v, 1, 3).scoreText.empty());
    EXPECT_FALSE(v.allCleared);

    std::vector<StageInfo> all;
    for (int d = 1; d <= 8; ++d)
        for (int e = 1; e <= STORY[static_cast<size_t>(d - 1)]; ++e)
            all.push_back(Record(StageName::Story(d, e)).Cleared().Best(10, 1).Total(1));
    v = StageListRules::Build(StageListRules::STORY_LIST, STORY, all, 0);
    EXPECT_TRUE(v.allCleared);
    EXPECT_EQ(v.completed, 45);
    EXPECT_EQ(v.lastPlayedDay, 7);  // the furthest page reached
}

TEST(StageListRules, TheLatestPlayedStageChoosesThePage) {
    struct Case {
        int list;
        std::string latest;
        std::optional<int> day;
    };
    // A midnight stage counts for its day, so StageM05 gives page 4, and the seventh and eighth
    // extra stages fall on either side of the page break. No page is chosen for an empty name, a
    // stage of the other list, a name with words after it or one in the wrong letter case.
    const std::vector<Case> cases = {
        {StageListRules::STORY_LIST, "StageM05", 4},
        {StageListRules::STORY_LIST, "Stage303", 2},
        {StageListRules::STORY_LIST, "Stage301 Instant", std::nullopt},
        {StageListRules::STORY_LIST, "StageA03", std::nullopt},
        {StageListRules::STORY_LIST, "", std::nullopt},
        {StageListRules::STORY_LIST, "stage303", std::nullopt},
        {StageListRules::EXTRA_LIST, "StageA07", 0},
        {StageListRules::EXTRA_LIST, "StageA08", 1},
        {StageListRules::EXTRA_LIST, "StageA14", 1},
        {StageListRules::EXTRA_LIST, "Stage303", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StageListRules::DayOfLatestPlayed(c.list, c.latest), c.day) << c.list << " " << c.latest;
}

}  // namespace
}  // namespace game
