/*
 * Solves a stage by restating it as a cover problem and turning the answer back into placements.
 * Goal names become numbered elements, shelf items become candidates that list the elements they
 * cover, SolveCover picks the fewest, and the result is rebuilt and checked against the goals.
 * Positions in vectors tie these steps together: an element's index, a candidate's index and a
 * shelf offer's index mean the same thing in CoverProblem, so none of these lists may be reordered
 * or filtered halfway.
 */
#include "game/solver/StageSolver.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "game/puzzle/GoalCheck.h"
#include "game/solver/CoverSearch.h"

namespace game {

namespace {
// One component name that a goal cell asks for. `world` is the scene's number, while the keys of
// elementIndex hold the goal index counted from 0.
struct Element {
    int world;
    int x;
    int y;
    std::string name;
};

// `offer` is the index into the puzzle's shelf and later the pool number, so all sizes and
// positions of one offer draw on the same copies.
struct Candidate {
    PlacedItem placed;
    size_t offer;
    std::vector<size_t> elements;
};

// Counts by item name, so two offers of the same item are added up, and the map puts the names in
// order. Two rectangles and a circle give: 1 x "Circle Overall", 2 x "Rectangle Overall".
std::string Summary(const std::vector<Candidate>& candidates, const std::vector<size_t>& chosen) {
    std::map<std::string, int> byItem;
    for (size_t c : chosen) ++byItem[candidates[c].placed.item];
    std::string out;
    for (const auto& [item, n] : byItem)
        out += (out.empty() ? "" : ", ") + std::to_string(n) + " x \"" + item + "\"";
    return out;
}
}  // namespace

StageSolution SolveStage(const StagePuzzle& puzzle, ItemLibrary& items) {
    // Every (world, cell, name) of the enabled goals is one element to cover.
    std::vector<Element> elements;
    // A name listed twice in one cell is kept once, because goals are compared as sets of names.
    std::map<std::tuple<int, int, int, std::string>, size_t> elementIndex;
    for (int w = 0; w < game::GOAL_WORLD_COUNT; ++w) {
        if (!puzzle.enabled[static_cast<size_t>(w)])
            continue;
        for (int x = 0; x < game::GRID_POINTS; ++x) {
            for (int y = 0; y < game::GRID_POINTS; ++y) {
                for (const auto& ic : puzzle.goals[static_cast<size_t>(w)].ICBPArray(x, y).ICList) {
                    auto key = std::make_tuple(w, x, y, ic.ItemComponentName);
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
    std::vector<Candidate> candidates;
    std::vector<int> counts;
    for (size_t o = 0; o < puzzle.shelf.size(); ++o) {
        // Offers without copies get an entry too; skipping them would shift the pool numbers of
        // the offers after them.
        counts.push_back(puzzle.shelf[o].count);
        if (puzzle.shelf[o].count <= 0)
            continue;
        const SizeGrids& grids = items.Get(puzzle.shelf[o].item);
        for (int size = 1; size <= game::ITEM_SIZE_COUNT; ++size) {
            const auto& grid = grids[static_cast<size_t>(size - 1)];
            const auto [width, height] = items.RectSize(puzzle.shelf[o].item, size);
            // Gathered once per size, relative to the item's lower-left corner, then shifted to
            // each position tried below.
            std::vector<std::pair<std::pair<int, int>, std::string>> shown;
            for (int cx = 0; cx < game::GRID_POINTS; ++cx) {
                for (int cy = 0; cy < game::GRID_POINTS; ++cy) {
                    for (const auto& ic : grid.ICBPArray(cx, cy).ICList) {
                        shown.push_back({{cx, cy}, ic.ItemComponentName});
                    }
                }
            }
            // With nothing shown, the loop over `shown` would reject no position, and every point
            // would yield a candidate that covers nothing.
            if (shown.empty())
                continue;
            for (int w = 0; w < game::GOAL_WORLD_COUNT; ++w) {
                if (!puzzle.enabled[static_cast<size_t>(w)])
                    continue;
                // Whole points that keep the item's rectangle inside the playing area.
                for (int x = 0; x + width <= game::GRID_SIZE; ++x) {
                    // Both bounds are inclusive: an item 3 high may stand at any y from 0 to
                    // GRID_SIZE - 3.
                    for (int y = 0; y + height <= game::GRID_SIZE; ++y) {
                        std::vector<size_t> covers;
                        bool fits = true;
                        for (const auto& [point, name] : shown) {
                            auto it = elementIndex.find(
                                std::make_tuple(w, x + point.first, y + point.second, name));
                            // One name the goal lacks rules the position out, since no other item
                            // could take it away again. The cover search therefore only has to
                            // look for gaps, not for extras. A point beyond the grid has no
                            // element either and is rejected the same way.
                            if (it == elementIndex.end()) {
                                fits = false;
                                break;
                            }
                            covers.push_back(it->second);
                        }
                        if (!fits)
                            continue;
                        // CoverProblem wants sorted, distinct elements, and an item that lists a
                        // name twice in a cell would give the same index twice.
                        std::sort(covers.begin(), covers.end());
                        covers.erase(std::unique(covers.begin(), covers.end()), covers.end());
                        candidates.push_back({{puzzle.shelf[o].item, size, x, y, w + game::FIRST_GOAL_WORLD},
                                              o,
                                              std::move(covers)});
                    }
                }
            }
        }
    }

    // An element without any candidate makes the stage unsolvable whatever the copies. Finding it
    // here gives a reason that names the cell, and lets the later search with ample copies count
    // on a result.
    std::vector<bool> coverable(elements.size(), false);
    for (const Candidate& c : candidates)
        for (size_t e : c.elements) coverable[e] = true;
    for (size_t e = 0; e < elements.size(); ++e) {
        if (!coverable[e]) {
            const Element& el = elements[e];
            solution.reason = "world " + std::to_string(el.world) + " (" + ViewName(el.world) + ") cell [" +
                              std::to_string(el.x) + ", " + std::to_string(el.y) + "] needs " + el.name +
                              ", which no offered item shows there without showing something the goal lacks";
            return solution;
        }
    }

    CoverProblem cover;
    cover.elementCount = elements.size();
    // A candidate stands in one world, so grouping by world keeps the rule that no candidate spans
    // two groups.
    for (const Element& el : elements) cover.groupOf.push_back(game::GoalIndexOfWorld(el.world));
    for (const Candidate& c : candidates) cover.candidates.push_back({c.elements, c.offer});
    cover.copies = counts;
    const std::optional<std::vector<size_t>> best = SolveCover(cover);
    if (!best) {
        // Every element has a candidate, so enough copies of each item always make a match.
        std::fill(cover.copies.begin(), cover.copies.end(), static_cast<int>(cover.candidates.size()));
        // One copy per candidate is enough to use them all at once, so this limit never binds and
        // the result can be read without a test. Offers with no copies have no candidates, so the
        // reason never suggests them.
        const std::optional<std::vector<size_t>> unlimited = SolveCover(cover);
        solution.reason = "the shelf offers too few copies: a match needs " +
                          std::to_string(unlimited->size()) + " items (" + Summary(candidates, *unlimited) +
                          ")";
        return solution;
    }

    for (size_t c : *best) solution.placements.push_back(candidates[c].placed);
    // Gives the placements a fixed order that does not depend on the order in which the search
    // chose them.
    std::sort(
        solution.placements.begin(), solution.placements.end(), [](const PlacedItem& a, const PlacedItem& b) {
            return std::tie(a.world, a.item, a.size, a.x, a.y) < std::tie(b.world, b.item, b.size, b.x, b.y);
        });
    // The same check the game makes, as a guard on the search itself.
    auto built = BuildWorlds(solution.placements, items);
    for (int w = 0; w < game::GOAL_WORLD_COUNT; ++w) {
        if (puzzle.enabled[static_cast<size_t>(w)] &&
            !game::GridMeetsGoal(puzzle.goals[static_cast<size_t>(w)], built[static_cast<size_t>(w)])) {
            // A mismatch here means the search or the stamping is wrong, not that the stage is
            // unsolvable, so it is thrown rather than returned as a reason.
            throw std::logic_error("SolveStage: the placement found does not match world " +
                                   std::to_string(w + game::FIRST_GOAL_WORLD));
        }
    }
    solution.solvable = true;
    return solution;
}

}  // namespace game
