/*
 * Draws every number from one shared state, so a call to one method shifts what the others return
 * next. The same seed repeats results only when the calls come in the same order.
 */
#include "engine/core/Random.h"

#include <array>

namespace engine {

namespace {
std::array<uint32_t, 4> state{0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6A09E667u};

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint32_t Next() {
    uint32_t result = Rotl(state[1] * 5, 7) * 9;
    uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

// splitmix32 spreads one seed over the whole state, never all zero.
uint32_t SplitMix(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
}  // namespace

void Random::InitState(uint32_t seed) {
    for (auto& s : state) s = SplitMix(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened first, because the span of two ints can exceed an int.
    auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales the draw instead of taking a remainder: for Range(0, 10) a draw of 0x80000000 gives
    // 5.
    return static_cast<int>(minInclusive +
                            static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // The top 24 bits fit a float exactly, and dividing by the largest such value makes 1
    // reachable.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

}  // namespace engine
