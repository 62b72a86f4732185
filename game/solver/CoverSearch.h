#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// An exact cover-with-repeats problem: choose the fewest candidates whose elements together cover
// every element, taking each candidate from a pool of limited copies. Elements fall into groups that
// no candidate spans (the goal worlds of a stage), which the search uses to bound itself.
struct CoverProblem {
    struct Candidate {
        std::vector<size_t> elements;  // sorted, distinct, each below elementCount
        size_t pool = 0;
    };
    size_t elementCount = 0;
    std::vector<int> groupOf;  // one group number (0, 1, ...) per element
    std::vector<Candidate> candidates;
    std::vector<int> copies;  // per pool
};

// The indexes of the fewest candidates covering every element within the pools' copies, or nothing
// when no choice does. Exhaustive.
std::optional<std::vector<size_t>> SolveCover(const CoverProblem& problem);

}  // namespace game
