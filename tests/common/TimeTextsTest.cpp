/*
 * Checks that seconds become texts of whole units, with a negative time shown as zero.
 */
#include <gtest/gtest.h>

#include "game/common/TimeTexts.h"

namespace game {
namespace {

TEST(TimeTexts, WholeUnitsTruncatedTowardZero) {
    // 3725 is 3600 + 2 * 60 + 5; the cast has already dropped the half.
    EXPECT_EQ(HourMinSecText(static_cast<int64_t>(3725.5f)), "1h 2m 5s");
    EXPECT_EQ(MinSecText(125.7f), "2m 5s");
    EXPECT_EQ(MinSecText(59.99f), "0m 59s");
    EXPECT_EQ(MinSecText(-3.0f), "0m 0s");
}

}  // namespace
}  // namespace game
