/*
 * Solves a stage as a set cover problem: each component name a goal wants in a cell is an element,
 * and each fitting placement of an offered item is a candidate covering some of them. Placements
 * that show anything unwanted are dropped while candidates are built, so the search only has to
 * cover all elements within the shelf's counts. Search does this by branch and bound over bit
 * sets, and SolveStage turns its choice into placements or its failure into a reason.
 */
#include "game/solver/StageSolver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include "game/puzzle/GoalCheck.h"

namespace game {

namespace {
using Bits = std::vector<uint64_t>;

// `world` is the world number used in messages, whereas the keys of elementIndex hold the index
// counted from 0.
struct Element {
    int world;
    int x;
    int y;
    std::string name;
};

// `offer` indexes both the shelf and the counts, `bits` has one bit per element covered, and
// `gain` is the number of those bits.
struct Candidate {
    PlacedItem placed;
    size_t offer;
    Bits bits;
    int gain;
};

// Finds a smallest cover by depth-first search. It keeps a reference to the candidates, which must
// outlive it, but owns its copy of the counts and changes them during the search.
class Search {
public:
    Search(const std::vector<Candidate>& candidates, size_t elementCount, std::vector<int> counts)
        : candidates_(candidates), elementCount_(elementCount), counts_(std::move(counts)) {
        // Rounds up to whole 64-bit words: 64 elements need 1 word, 65 need 2.
        words_ = (elementCount + 63) / 64;
        byElement_.resize(elementCount);
        for (size_t c = 0; c < candidates.size(); ++c) {
            maxGain_ = std::max(maxGain_, candidates[c].gain);
            for (size_t e = 0; e < elementCount; ++e) {
                if (Has(candidates[c].bits, e))
                    byElement_[e].push_back(c);
            }
        }
        // Trying the largest gains first tends to find a small cover early, which lets the bound
        // in Dfs cut more. The order does not affect how small the result is.
        for (auto& list : byElement_) {
            std::sort(list.begin(), list.end(),
                      [&](size_t a, size_t b) { return candidates_[a].gain > candidates_[b].gain; });
        }
    }

    // The fewest candidates covering every element, or empty when none do.
    bool Run(std::vector<size_t>& best) {
        Bits covered(words_, 0);
        std::vector<size_t> chosen;
        bestSize_ = std::numeric_limits<size_t>::max();
        Dfs(covered, chosen);
        best = best_;
        return bestSize_ != std::numeric_limits<size_t>::max();
    }

private:
    static bool Has(const Bits& b, size_t e) { return (b[e / 64] >> (e % 64)) & 1u; }

    // Correct only because bits past elementCount_ in the last word are never set; candidates set
    // bits by element index alone.
    size_t Uncovered(const Bits& covered) const {
        size_t n = 0;
        for (uint64_t w : covered) n += static_cast<size_t>(std::popcount(w));
        return elementCount_ - n;
    }

    // Extends `chosen` until everything is covered. Each call returns with `covered`, `chosen` and
    // counts_ as it found them, which the loop in its caller depends on.
    void Dfs(Bits& covered, std::vector<size_t>& chosen) {
        size_t remaining = Uncovered(covered);
        if (remaining == 0) {
            if (chosen.size() < bestSize_) {
                bestSize_ = chosen.size();
                best_ = chosen;
            }
            return;
        }
        // At least this many more candidates are needed, as none covers more than maxGain_: 10
        // remaining with a gain of 4 gives (10 + 3) / 4 = 3.
        size_t bound = (remaining + static_cast<size_t>(maxGain_) - 1) / static_cast<size_t>(maxGain_);
        // Equality is cut too, since a cover of the same size is no improvement. With 2 chosen, a
        // bound of 3 and a best of 5, the branch ends.
        if (chosen.size() + bound >= bestSize_)
            return;

        // Branch on the uncovered element with the fewest candidates still affordable.
        size_t pick = elementCount_;
        size_t pickOptions = std::numeric_limits<size_t>::max();
        for (size_t e = 0; e < elementCount_; ++e) {
            if (Has(covered, e))
                continue;
            size_t options = 0;
            for (size_t c : byElement_[e]) options += counts_[candidates_[c].offer] > 0 ? 1 : 0;
            // Any full cover must include a candidate for the picked element, so branching on this
            // one element loses no solution, and few options keep the tree narrow.
            if (options < pickOptions) {
                pick = e;
                pickOptions = options;
                // An uncovered element with no affordable candidate can't be covered further down,
                // because counts only shrink on the way.
                if (options == 0)
                    return;
            }
        }
        for (size_t c : byElement_[pick]) {
            const Candidate& cand = candidates_[c];
            if (counts_[cand.offer] == 0)
                continue;
            // A copy is needed because candidates may overlap. With 011 covered, adding 110 gives
            // 111; clearing the candidate's bits afterwards would leave 001 instead of 011.
            Bits saved = covered;
            for (size_t w = 0; w < words_; ++w) covered[w] |= cand.bits[w];
            --counts_[cand.offer];
            chosen.push_back(c);
            Dfs(covered, chosen);
            chosen.pop_back();
            ++counts_[cand.offer];
            covered = saved;
        }
    }

    const std::vector<Candidate>& candidates_;
    size_t elementCount_;
    std::vector<int> counts_;
    size_t words_ = 0;
    // Starts at 1 so that the division in Dfs never has a zero divisor.
    int maxGain_ = 1;
    std::vector<std::vector<size_t>> byElement_;
    std::vector<size_t> best_;
    size_t bestSize_ = 0;
};

// Totals the chosen copies per item name, whatever their size or world, in name order: 2 x "A", 1
// x "B".
std::string Summary(const std::vector<Candidate>& candidates, const std::vector<size_t>& chosen) {
    std::map<std::string, int> byItem;
    for (size_t c : chosen) ++byItem[candidates[c].placed.item];
    std::string out;
    for (const auto& [item, n] : byItem)
        out += (out.empty() ? "" : ", ") + std::to_string(n) + " x \"" + item + "\"";
    return out;
}
}  // namespace

// Placements are filled in only after a cover is found. The earlier returns are for goals with no
// elements, an element that no candidate shows, and a search that fails with the shelf's counts.
StageSolution SolveStage(const StagePuzzle& puzzle, ItemLibrary& items) {
    // Every (world, cell, name) of the enabled goals is one element to cover.
    std::vector<Element> elements;
    std::map<std::tuple<int, int, int, std::string>, size_t> elementIndex;
    for (int w = 0; w < game::GOAL_WORLD_COUNT; ++w) {
        if (!puzzle.enabled[static_cast<size_t>(w)])
            continue;
        for (int x = 0; x < game::GRID_POINTS; ++x) {
            for (int y = 0; y < game::GRID_POINTS; ++y) {
                for (const auto& ic : puzzle.goals[static_cast<size_t>(w)].ICBPArray(x, y).ICList) {
                    auto key = std::make_tuple(w, x, y, ic.ItemComponentName);
                    // A name listed twice in one goal cell is a single element, so one component
                    // there covers it.
                    if (elementIndex.count(key))
                        continue;
                    elementIndex.emplace(key, elements.size());
                    elements.push_back({w + game::FIRST_GOAL_WORLD, x, y, ic.ItemComponentName});
                }
            }
        }
    }
    StageSolution solution;
    if (elements.empty()) {
        solution.solvable = true;  // empty goals are met by an empty board
        return solution;
    }

    // A candidate is an offered item at a size and point whose every component the goal asks for there.
    const size_t words = (elements.size() + 63) / 64;
    std::vector<Candidate> candidates;
    std::vector<int> counts;
    for (size_t o = 0; o < puzzle.shelf.size(); ++o) {
        // Pushed before the skip below, so that counts stays parallel to the shelf and
        // Candidate::offer can index both.
        counts.push_back(puzzle.shelf[o].count);
        if (puzzle.shelf[o].count <= 0)
            continue;
        const SizeGrids& grids = items.Get(puzzle.shelf[o].item);
        for (int size = 1; size <= game::ITEM_SIZE_COUNT; ++size) {
            const auto& grid = grids[static_cast<size_t>(size - 1)];
            const auto [width, height] = items.RectSize(puzzle.shelf[o].item, size);
            std::vector<std::pair<std::pair<int, int>, std::string>> shown;
            for (int cx = 0; cx < game::GRID_POINTS; ++cx) {
                for (int cy = 0; cy < game::GRID_POINTS; ++cy) {
                    for (const auto& ic : grid.ICBPArray(cx, cy).ICList) {
                        shown.push_back({{cx, cy}, ic.ItemComponentName});
                    }
                }
            }
            // A size that shows nothing would fit everywhere and cover nothing, so it yields no
            // candidates.
            if (shown.empty())
                continue;
            for (int w = 0; w < game::GOAL_WORLD_COUNT; ++w) {
                if (!puzzle.enabled[static_cast<size_t>(w)])
                    continue;
                // Whole points that keep the item's rectangle inside the playing area.
                for (int x = 0; x + width <= game::GRID_SIZE; ++x) {
                    for (int y = 0; y + height <= game::GRID_SIZE; ++y) {
                        Bits bits(words, 0);
                        bool fits = true;
                        for (const auto& [point, name] : shown) {
                            // Points beyond the grid need no test of their own: they are not in
                            // the map, so the position is rejected like any other mismatch.
                            auto it = elementIndex.find(
                                std::make_tuple(w, x + point.first, y + point.second, name));
                            if (it == elementIndex.end()) {
                                fits = false;
                                break;
                            }
                            // Element 70 becomes bit 6 of word 1.
                            bits[it->second / 64] |= uint64_t{1} << (it->second % 64);
                        }
                        if (!fits)
                            continue;
                        int gain = 0;
                        for (uint64_t b : bits) gain += std::popcount(b);
                        candidates.push_back(
                            {{puzzle.shelf[o].item, size, x, y, w + game::FIRST_GOAL_WORLD}, o, bits, gain});
                    }
                }
            }
        }
    }

    // Looks for an element that no candidate covers before searching, so the reason can name the
    // exact cell. Past this loop, every element has at least one candidate.
    for (size_t e = 0; e < elements.size(); ++e) {
        bool covered = std::any_of(candidates.begin(), candidates.end(),
                                   [&](const Candidate& c) { return (c.bits[e / 64] >> (e % 64)) & 1u; });
        if (!covered) {
            const Element& el = elements[e];
            solution.reason = "world " + std::to_string(el.world) + " (" + ViewName(el.world) + ") cell [" +
                              std::to_string(el.x) + ", " + std::to_string(el.y) + "] needs " + el.name +
                              ", which no offered item shows there without showing something the goal lacks";
            return solution;
        }
    }

    std::vector<size_t> best;
    if (!Search(candidates, elements.size(), counts).Run(best)) {
        // Searches again with practically unlimited copies to learn how many items a match would
        // take, and `best` then feeds the message.
        std::vector<int> unlimited(counts.size(), std::numeric_limits<int>::max());
        if (Search(candidates, elements.size(), unlimited).Run(best)) {
            solution.reason = "the shelf offers too few copies: a match needs " +
                              std::to_string(best.size()) + " items (" + Summary(candidates, best) + ")";
        } else {
            solution.reason = "no placement of the offered items matches every enabled goal world";
        }
        return solution;
    }

    for (size_t c : best) solution.placements.push_back(candidates[c].placed);
    // Puts the result in a fixed order by world, item, size and position, independent of the order
    // in which the search chose.
    std::sort(
        solution.placements.begin(), solution.placements.end(), [](const PlacedItem& a, const PlacedItem& b) {
            return std::tie(a.world, a.item, a.size, a.x, a.y) < std::tie(b.world, b.item, b.size, b.x, b.y);
        });
    // The same check the game makes, as a guard on the search itself.
    auto built = BuildWorlds(solution.placements, items);
    // Disabled worlds are left out here, as they were when elements and candidates were made.
    for (int w = 0; w < game::GOAL_WORLD_COUNT; ++w) {
        if (puzzle.enabled[static_cast<size_t>(w)] &&
            !game::GridMeetsGoal(puzzle.goals[static_cast<size_t>(w)], built[static_cast<size_t>(w)])) {
            throw std::logic_error("SolveStage: the placement found does not match world " +
                                   std::to_string(w + game::FIRST_GOAL_WORLD));
        }
    }
    solution.solvable = true;
    return solution;
}

}  // namespace game
