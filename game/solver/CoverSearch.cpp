#include "game/solver/CoverSearch.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <utility>

namespace game {

namespace {
using Bits = std::vector<uint64_t>;

bool Has(const Bits& b, size_t e) {
    return (b[e / 64] >> (e % 64)) & 1u;
}
void Set(Bits& b, size_t e) {
    b[e / 64] |= uint64_t{1} << (e % 64);
}
bool Within(const Bits& a, const Bits& b) {
    for (size_t w = 0; w < a.size(); ++w)
        if (a[w] & ~b[w])
            return false;
    return true;
}

// The candidates worth trying, as bit sets, with what the search reads at every step precomputed.
struct Prepared {
    size_t words = 0;
    size_t groups = 0;
    std::vector<size_t> original;  // index in the problem of each kept candidate
    std::vector<Bits> bits;
    std::vector<size_t> pool;
    std::vector<std::vector<size_t>> byElement;  // kept candidates covering each element, largest first
    std::vector<Bits> reach;                     // every element that shares a candidate with it
    std::vector<std::vector<size_t>> packOrder;  // each group's elements, fewest candidates first
};

Prepared Prepare(const CoverProblem& problem) {
    Prepared p;
    const size_t n = problem.elementCount;
    p.words = (n + 63) / 64;
    for (int g : problem.groupOf) p.groups = std::max(p.groups, static_cast<size_t>(g) + 1);

    std::vector<Bits> all;
    std::vector<std::vector<size_t>> covering(n);
    for (size_t c = 0; c < problem.candidates.size(); ++c) {
        Bits b(p.words, 0);
        for (size_t e : problem.candidates[c].elements) {
            Set(b, e);
            covering[e].push_back(c);
        }
        all.push_back(std::move(b));
    }
    // A candidate whose elements another of the same pool also covers is never needed: that one
    // does as much for the same copies.
    auto size = [&](size_t c) { return problem.candidates[c].elements.size(); };
    for (size_t a = 0; a < all.size(); ++a) {
        const auto& elements = problem.candidates[a].elements;
        if (elements.empty() || problem.copies[problem.candidates[a].pool] <= 0)
            continue;
        bool dominated = false;
        for (size_t b : covering[elements.front()]) {
            if (b == a || problem.candidates[b].pool != problem.candidates[a].pool)
                continue;
            if ((size(b) > size(a) || (size(b) == size(a) && b < a)) && Within(all[a], all[b])) {
                dominated = true;
                break;
            }
        }
        if (!dominated) {
            p.original.push_back(a);
            p.bits.push_back(all[a]);
            p.pool.push_back(problem.candidates[a].pool);
        }
    }

    p.byElement.assign(n, {});
    p.reach.assign(n, Bits(p.words, 0));
    for (size_t c = 0; c < p.bits.size(); ++c) {
        for (size_t e : problem.candidates[p.original[c]].elements) p.byElement[e].push_back(c);
    }
    for (size_t e = 0; e < n; ++e) {
        auto& list = p.byElement[e];
        std::stable_sort(list.begin(), list.end(),
                         [&](size_t a, size_t b) { return size(p.original[a]) > size(p.original[b]); });
        for (size_t c : list)
            for (size_t w = 0; w < p.words; ++w) p.reach[e][w] |= p.bits[c][w];
    }
    p.packOrder.assign(p.groups, {});
    for (size_t e = 0; e < n; ++e) p.packOrder[static_cast<size_t>(problem.groupOf[e])].push_back(e);
    for (auto& order : p.packOrder) {
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return p.byElement[a].size() < p.byElement[b].size(); });
    }
    return p;
}

// Branch and bound over one group at a time. Within a group: branch on its uncovered element with
// the fewest usable candidates, one branch per candidate, each later branch barred from the
// candidates of the earlier ones (their solutions were searched there); bound by the elements of the
// group no two of which one candidate covers, plus what each later group needs at least. When a group
// is covered, the later groups are solved for the copies left, remembered by those copies, so that the
// many ways to cover one group with the same items share one search of the rest.
class Search {
public:
    Search(const Prepared& p, const std::vector<int>& copies, std::vector<size_t> floors)
        : p_(p), copies_(copies), covered_(p.words, 0), barred_(p.bits.size(), 0) {
        after_.assign(p.groups + 1, 0);
        for (size_t g = p.groups; g-- > 0;) after_[g] = after_[g + 1] + floors[g];
    }

    // The fewest candidates covering every element of the groups from `first` to before `end`.
    std::optional<std::vector<size_t>> Run(size_t first, size_t end) {
        end_ = end;
        const Result r = Solve(first, NONE);
        if (r.size == NONE)
            return std::nullopt;
        return r.chosen;
    }

private:
    static constexpr size_t NONE = std::numeric_limits<size_t>::max();

    struct Result {
        size_t size = NONE;  // NONE: nothing below the limit it was asked for
        std::vector<size_t> chosen;
    };
    struct Known {
        size_t atLeast = 0;  // no solution is smaller
        bool exact = false;  // and `best` is one of that size
        std::vector<size_t> best;
    };

    bool Usable(size_t c) const { return !barred_[c] && copies_[p_.pool[c]] > 0; }

    size_t Packed(size_t group) const {
        Bits blocked = covered_;
        size_t packed = 0;
        for (size_t e : p_.packOrder[group]) {
            if (Has(blocked, e))
                continue;
            ++packed;
            for (size_t w = 0; w < p_.words; ++w) blocked[w] |= p_.reach[e][w];
        }
        return packed;
    }

    // The fewest for groups `group` and later with the copies left, when fewer than `limit`.
    Result Solve(size_t group, size_t limit) {
        if (group == end_)
            return {0, {}};
        const auto key = std::make_pair(group, copies_);
        auto known = known_.find(key);
        if (known != known_.end()) {
            const Known& k = known->second;
            if (k.exact && k.atLeast < limit)
                return {k.atLeast, k.best};
            if (k.atLeast >= limit)
                return {};
        }
        Result best;
        std::vector<size_t> chosen;
        Cover(group, limit, chosen, best);
        Known& k = known_[key];
        if (best.size != NONE)
            k = {best.size, true, best.chosen};
        else
            k.atLeast = std::max(k.atLeast, limit);
        return best;
    }

    void Cover(size_t group, size_t limit, std::vector<size_t>& chosen, Result& best) {
        const size_t cap = std::min(limit, best.size);
        size_t pick = NONE;
        size_t pickOptions = NONE;
        for (size_t e : p_.packOrder[group]) {
            if (Has(covered_, e))
                continue;
            size_t options = 0;
            for (size_t c : p_.byElement[e]) options += Usable(c) ? 1 : 0;
            if (options < pickOptions) {
                pick = e;
                pickOptions = options;
                if (options == 0)
                    return;
            }
        }
        if (pick == NONE) {
            if (chosen.size() >= cap)
                return;
            Result rest = Solve(group + 1, cap - chosen.size());
            if (rest.size != NONE) {
                best.size = chosen.size() + rest.size;
                best.chosen = chosen;
                best.chosen.insert(best.chosen.end(), rest.chosen.begin(), rest.chosen.end());
            }
            return;
        }
        auto bounded = [&] {
            const size_t now = std::min(limit, best.size);
            return now != NONE && chosen.size() + Packed(group) + after_[group + 1] >= now;
        };
        if (bounded())
            return;
        std::vector<size_t> tried;
        for (size_t c : p_.byElement[pick]) {
            if (!Usable(c))
                continue;
            const Bits saved = covered_;
            for (size_t w = 0; w < p_.words; ++w) covered_[w] |= p_.bits[c][w];
            --copies_[p_.pool[c]];
            chosen.push_back(c);
            Cover(group, limit, chosen, best);
            chosen.pop_back();
            ++copies_[p_.pool[c]];
            covered_ = saved;
            barred_[c] = 1;
            tried.push_back(c);
            if (bounded())
                break;
        }
        for (size_t c : tried) barred_[c] = 0;
    }

    const Prepared& p_;
    std::vector<int> copies_;
    size_t end_ = 0;
    std::vector<size_t> after_;  // the floors of a group and every later one, summed
    Bits covered_;
    std::vector<char> barred_;
    std::map<std::pair<size_t, std::vector<int>>, Known> known_;
};
}  // namespace

std::optional<std::vector<size_t>> SolveCover(const CoverProblem& problem) {
    const Prepared p = Prepare(problem);
    for (size_t e = 0; e < problem.elementCount; ++e) {
        if (p.byElement[e].empty())
            return std::nullopt;
    }
    // Each group alone first: what each needs at least, and often, put together, the answer.
    const std::vector<size_t> none(p.groups, 0);
    std::vector<size_t> floors(p.groups, 0);
    std::vector<size_t> together;
    for (size_t g = 0; g < p.groups; ++g) {
        auto cover = Search(p, problem.copies, none).Run(g, g + 1);
        if (!cover)
            return std::nullopt;
        floors[g] = cover->size();
        together.insert(together.end(), cover->begin(), cover->end());
    }
    std::vector<int> left = problem.copies;
    for (size_t c : together) --left[p.pool[c]];
    std::optional<std::vector<size_t>> chosen;
    if (std::all_of(left.begin(), left.end(), [](int n) { return n >= 0; }))
        chosen = together;
    else
        chosen = Search(p, problem.copies, floors).Run(0, p.groups);
    if (chosen) {
        for (size_t& c : *chosen) c = p.original[c];
    }
    return chosen;
}

}  // namespace game
