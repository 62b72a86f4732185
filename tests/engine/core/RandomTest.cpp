/*
 * Checks that a seed fixes the sequence of Random and that drawn numbers stay within their range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 100; ++i) v.push_back(Random::Range(0, 7));
        return v;
    };
    Random::InitState(42);
    auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    bool seen[7]{};
    for (int v : first) {
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        seen[v] = true;
    }
    // All of 0 to 6 must turn up in the 100 draws; the fixed seed makes the outcome repeatable.
    for (bool s : seen) EXPECT_TRUE(s);
    // An empty range answers its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
}

}  // namespace
}  // namespace engine
