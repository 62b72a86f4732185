#pragma once

#include <cstdint>

namespace engine {

// Uniform random numbers from one seedable generator (xoshiro128**), the same sequence on every
// platform for a seed: tests seed it for determinism.
class Random {
public:
    static void InitState(uint32_t seed);
    // [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1].
    static float value();
};

}  // namespace engine
