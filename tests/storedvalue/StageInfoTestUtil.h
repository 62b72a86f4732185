/*
 * Compares stage records field by field for the storage tests. ExpectSameRecords checks the sizes,
 * then passes the pairs in order to ExpectSameFields.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/records/StageInfo.h"
#include "tests/support/StageRecords.h"

namespace game {

// Equals compares names only; a round trip must keep every field. Floats by bits, so NaN and -0 count.
inline void ExpectSameFields(const StageInfo& actual, const StageInfo& expected) {
    EXPECT_EQ(actual.GetStageName(), expected.GetStageName());
    EXPECT_EQ(actual.GetIsCleared(), expected.GetIsCleared());
    // Compared as floats, a NaN would differ from itself and -0.0f would equal 0.0f; as bits,
    // 0x80000000 and 0 differ.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(actual.GetClearTime()),
              std::bit_cast<std::uint32_t>(expected.GetClearTime()));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(actual.GetFirstClearTime()),
              std::bit_cast<std::uint32_t>(expected.GetFirstClearTime()));
    EXPECT_EQ(actual.GetUsedItemNum(), expected.GetUsedItemNum());
    EXPECT_EQ(actual.GetTotalItemNum(), expected.GetTotalItemNum());
    EXPECT_EQ(actual.GetFirstUsedItemNum(), expected.GetFirstUsedItemNum());
}

inline void ExpectSameRecords(const std::vector<StageInfo>& actual, const std::vector<StageInfo>& expected) {
    // Stops before the loop could index past a shorter expected list. It leaves this helper alone;
    // the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        ExpectSameFields(actual[i], expected[i]);
    }
}

}  // namespace game
