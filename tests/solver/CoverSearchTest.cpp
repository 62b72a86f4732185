#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <set>

#include "game/solver/CoverSearch.h"

namespace game {
namespace {

// The fewest candidates by trying every subset; candidates are never worth taking twice.
size_t FewestByTryingAll(const CoverProblem& p) {
    std::vector<uint32_t> masks;
    for (const auto& c : p.candidates) {
        uint32_t m = 0;
        for (size_t e : c.elements) m |= uint32_t{1} << e;
        masks.push_back(m);
    }
    const uint32_t all = (uint32_t{1} << p.elementCount) - 1;
    size_t fewest = SIZE_MAX;
    for (uint32_t s = 0; s < (uint32_t{1} << masks.size()); ++s) {
        const size_t size = static_cast<size_t>(std::popcount(s));
        if (size >= fewest)
            continue;
        std::vector<int> left = p.copies;
        uint32_t covered = 0;
        for (size_t c = 0; c < masks.size(); ++c) {
            if ((s >> c) & 1u) {
                --left[p.candidates[c].pool];
                covered |= masks[c];
            }
        }
        if (covered == all && std::all_of(left.begin(), left.end(), [](int n) { return n >= 0; }))
            fewest = size;
    }
    return fewest;
}

// Three groups of elements, candidates inside one group each: small enough to try every subset.
// Big candidates come from a pool of few copies and small ones from a pool of many, so that the
// groups compete for the big ones.
CoverProblem RandomProblem(std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    CoverProblem p;
    std::vector<std::vector<size_t>> groups(3);
    for (size_t e = 0; e < 8; ++e) {
        const int g = pick(0, 2);
        p.groupOf.push_back(g);
        groups[static_cast<size_t>(g)].push_back(e);
    }
    p.elementCount = p.groupOf.size();
    p.copies = {pick(1, 2), pick(3, 8)};
    for (int c = 0; c < 11; ++c) {
        const auto& group = groups[static_cast<size_t>(pick(0, 2))];
        if (group.empty())
            continue;
        const bool big = pick(0, 1) == 1;
        std::set<size_t> elements;
        for (int k = big ? 3 : 1; k > 0; --k)
            elements.insert(group[static_cast<size_t>(pick(0, static_cast<int>(group.size()) - 1))]);
        p.candidates.push_back({{elements.begin(), elements.end()}, big ? size_t{0} : size_t{1}});
    }
    std::set<size_t> uncovered;
    for (size_t e = 0; e < p.elementCount; ++e) uncovered.insert(e);
    for (const auto& c : p.candidates)
        for (size_t e : c.elements) uncovered.erase(e);
    for (size_t e : uncovered) p.candidates.push_back({{e}, 1});
    return p;
}

TEST(CoverSearch, FindsAsFewAsTryingEverySubsetAndStaysWithinTheCopies) {
    std::mt19937 rng(7);
    int solvable = 0;
    int scarce = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const CoverProblem p = RandomProblem(rng);
        const size_t fewest = FewestByTryingAll(p);
        const auto found = SolveCover(p);
        ASSERT_EQ(found.has_value(), fewest != SIZE_MAX);
        if (!found)
            continue;
        ++solvable;
        CoverProblem plenty = p;
        for (int& n : plenty.copies) n = 99;
        scarce += FewestByTryingAll(plenty) < fewest ? 1 : 0;
        EXPECT_EQ(found->size(), fewest);
        std::vector<int> left = p.copies;
        std::set<size_t> covered;
        for (size_t c : *found) {
            --left[p.candidates[c].pool];
            covered.insert(p.candidates[c].elements.begin(), p.candidates[c].elements.end());
        }
        EXPECT_EQ(covered.size(), p.elementCount);
        for (int n : left) EXPECT_GE(n, 0);
    }
    // The draw gives unsolvable problems, and solvable ones where the groups compete for copies.
    EXPECT_GT(solvable, 100);
    EXPECT_GT(scarce, 20);
}

}  // namespace
}  // namespace game
