#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/records/StageInfo.h"

namespace game {

inline StageInfo MakeRecord(std::optional<std::string> name, bool cleared = false, float clearTime = 0,
                            float firstClearTime = 0, int used = 0, int total = 0, int firstUsed = 0) {
    StageInfo info;
    info.SetStageName(std::move(name));
    info.SetIsCleared(cleared);
    info.SetClearTime(clearTime);
    info.SetFirstClearTime(firstClearTime);
    info.SetUsedItemNum(used);
    info.SetTotalItemNum(total);
    info.SetFirstUsedItemNum(firstUsed);
    return info;
}

// Equals compares names only; a round trip must keep every field. Floats by bits, so NaN and -0 count.
inline void ExpectSameFields(const StageInfo& actual, const StageInfo& expected) {
    EXPECT_EQ(actual.GetStageName(), expected.GetStageName());
    EXPECT_EQ(actual.GetIsCleared(), expected.GetIsCleared());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(actual.GetClearTime()),
              std::bit_cast<std::uint32_t>(expected.GetClearTime()));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(actual.GetFirstClearTime()),
              std::bit_cast<std::uint32_t>(expected.GetFirstClearTime()));
    EXPECT_EQ(actual.GetUsedItemNum(), expected.GetUsedItemNum());
    EXPECT_EQ(actual.GetTotalItemNum(), expected.GetTotalItemNum());
    EXPECT_EQ(actual.GetFirstUsedItemNum(), expected.GetFirstUsedItemNum());
}

inline void ExpectSameRecords(const std::vector<StageInfo>& actual, const std::vector<StageInfo>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        ExpectSameFields(actual[i], expected[i]);
    }
}

}  // namespace game
