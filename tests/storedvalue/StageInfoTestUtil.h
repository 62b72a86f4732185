#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

// Cleared story records ("Stage100", "Stage101", ...) of 10 best-play items each but the last, adding
// up to `items`, the first holding all of `seconds`; each first play took `firstExtra` items more and
// `firstTimes` times as long.
inline std::vector<StageInfo> StoryRecords(int items, float seconds, int firstExtra = 0,
                                           float firstTimes = 1) {
    std::vector<StageInfo> list;
    const int stages = (items + 9) / 10;
    for (int i = 0; i < stages; ++i) {
        const int used = i + 1 < stages ? 10 : items - 10 * (stages - 1);
        const float time = i == 0 ? seconds : 0.0f;
        list.push_back(MakeRecord("Stage" + std::to_string(100 + i), true, time, time * firstTimes, used,
                                  used + 2, used + firstExtra));
    }
    return list;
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
