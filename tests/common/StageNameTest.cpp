/*
 * Checks stage titles in both directions: builders turn numbers into titles, and a reader tells
 * from a title its kind, day and page. The reading test runs once for each row of the table at the
 * end, which pairs a title with the four answers expected of it. Titles that fit no kind are rows
 * too, and must give false and empty answers rather than throw.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/common/StageName.h"

namespace game {
namespace {

// The last number is padded to two digits, so the seventh stage of day 8 ends in 807 and the third
// midnight one in M03.
TEST(StageName, WritesTheThreeKindsOfStage) {
    EXPECT_EQ(StageName::Story(1, 1), "Stage101");
    EXPECT_EQ(StageName::Story(8, 7), "Stage807");
    EXPECT_EQ(StageName::Midnight(3), "StageM03");
    EXPECT_EQ(StageName::Extra(1), "StageA01");
    EXPECT_EQ(StageName::Extra(14), "StageA14");
}

struct Reading {
    std::string title;
    bool extra;
    bool midnight;
    // Empty for extra stages and where the day digits give 0, as in Stage001 and StageM00;
    // StageM05 gives 5.
    std::optional<int> day;
    // Counted from 0, so an empty value differs from the first page; StageAx1 is still extra but
    // has no page.
    std::optional<int> extraPage;
};

class StageNameReading : public ::testing::TestWithParam<Reading> {};

TEST_P(StageNameReading, TellsKindDayAndPage) {
    const Reading& r = GetParam();
    StageName name(r.title);
    EXPECT_EQ(name.IsExtra(), r.extra);
    EXPECT_EQ(name.IsMidnight(), r.midnight);
    EXPECT_EQ(name.Day(), r.day);
    EXPECT_EQ(name.ExtraPage(), r.extraPage);
}

// Seven extra stages to a page: A07 is the first page's last, A08 the second's first, A15 would open
// a third.
INSTANTIATE_TEST_SUITE_P(Titles, StageNameReading,
                         ::testing::Values(Reading{"Stage101", false, false, 1, std::nullopt},
                                           Reading{"Stage807", false, false, 8, std::nullopt},
                                           Reading{"StageM05", false, true, 5, std::nullopt},
                                           Reading{"StageM00", false, true, std::nullopt, std::nullopt},
                                           Reading{"StageA01", true, false, std::nullopt, 0},
                                           Reading{"StageA07", true, false, std::nullopt, 0},
                                           Reading{"StageA08", true, false, std::nullopt, 1},
                                           Reading{"StageA14", true, false, std::nullopt, 1},
                                           Reading{"StageA15", true, false, std::nullopt, 2},
                                           Reading{"StageAx1", true, false, std::nullopt, std::nullopt},
                                           Reading{"Stage001", false, false, std::nullopt, std::nullopt},
                                           Reading{"Main Scene", false, false, std::nullopt, std::nullopt},
                                           Reading{"Stage", false, false, std::nullopt, std::nullopt},
                                           Reading{"", false, false, std::nullopt, std::nullopt}));

}  // namespace
}  // namespace game
