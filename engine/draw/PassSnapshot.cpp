#include "engine/draw/PassSnapshot.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
constexpr uint32_t OPAQUE = 1, FOGGED = 2;

bool SameState(const DrawPass& a, const DrawPass& b) {
    return a.viewport == b.viewport && a.viewProjection.m == b.viewProjection.m && a.view.m == b.view.m &&
           a.clear == b.clear && a.background == b.background && a.effects == b.effects;
}

using Triangles = std::vector<PassSnapshot::Triangle>;

// Marks the triangles of a[a0, a1) and b[b0, b1) outside a longest common subsequence (Myers'
// O(ND) difference), or returns false when that takes more than `maxEdits` of them.
bool Difference(const Triangles& a, size_t a0, size_t a1, const Triangles& b, size_t b0, size_t b1,
                int maxEdits, std::vector<bool>& goneA, std::vector<bool>& newB) {
    const int n = static_cast<int>(a1 - a0), m = static_cast<int>(b1 - b0);
    const int most = std::min(maxEdits, n + m);
    const int offset = most + 1;
    std::vector<int> v(static_cast<size_t>(2 * most + 3), 0);
    std::vector<std::vector<int>> trace;  // v before each round, to walk the path back
    auto at = [&](std::vector<int>& row, int k) -> int& { return row[static_cast<size_t>(k + offset)]; };
    auto same = [&](int x, int y) {
        return a[a0 + static_cast<size_t>(x)] == b[b0 + static_cast<size_t>(y)];
    };
    for (int d = 0; d <= most; ++d) {
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && at(v, k - 1) < at(v, k + 1))) ? at(v, k + 1) : at(v, k - 1) + 1;
            int y = x - k;
            while (x < n && y < m && same(x, y)) ++x, ++y;
            at(v, k) = x;
            if (x < n || y < m)
                continue;
            for (int e = d; e > 0; --e) {  // back along the path: one edit a round
                std::vector<int>& row = trace[static_cast<size_t>(e)];
                int kk = x - y;
                bool down = kk == -e || (kk != e && at(row, kk - 1) < at(row, kk + 1));
                int px = at(row, down ? kk + 1 : kk - 1), py = px - (down ? kk + 1 : kk - 1);
                if (down)
                    newB[b0 + static_cast<size_t>(py)] = true;
                else
                    goneA[a0 + static_cast<size_t>(px)] = true;
                x = px;
                y = py;
            }
            return true;
        }
    }
    return false;
}

struct Span {
    size_t begin, end;
};

// Runs of triangles drawn with one state: the batches, which never join their neighbours.
std::vector<Span> Batches(const Triangles& t) {
    std::vector<Span> runs;
    for (size_t i = 0; i < t.size(); ++i) {
        if (i == 0 || t[i].texture != t[i - 1].texture || t[i].flags != t[i - 1].flags)
            runs.push_back({i, i});
        runs.back().end = i + 1;
    }
    return runs;
}

bool SameBatches(const Triangles& a, const std::vector<Span>& aRuns, const Triangles& b,
                 const std::vector<Span>& bRuns) {
    if (aRuns.size() != bRuns.size())
        return false;
    for (size_t k = 0; k < aRuns.size(); ++k) {
        const auto& x = a[aRuns[k].begin];
        const auto& y = b[bRuns[k].begin];
        if (x.texture != y.texture || x.flags != y.flags)
            return false;
    }
    return true;
}

// Marks what changed between a's span and b's: what both begin and end with is kept, and of the
// middle what a bounded difference finds, each against its old self when as many are there, or
// else all of it.
void MarkChanges(const Triangles& a, Span as, const Triangles& b, Span bs, std::vector<bool>& gone,
                 std::vector<bool>& added) {
    while (as.begin < as.end && bs.begin < bs.end && a[as.begin] == b[bs.begin]) ++as.begin, ++bs.begin;
    while (as.begin < as.end && bs.begin < bs.end && a[as.end - 1] == b[bs.end - 1]) --as.end, --bs.end;
    if (Difference(a, as.begin, as.end, b, bs.begin, bs.end, PassSnapshot::MAX_EDITS, gone, added))
        return;
    if (as.end - as.begin == bs.end - bs.begin) {
        // As many as before (a text fading or moving): each against its old self.
        for (size_t t = 0; t < as.end - as.begin; ++t) {
            bool changed = !(a[as.begin + t] == b[bs.begin + t]);
            gone[as.begin + t] = changed;
            added[bs.begin + t] = changed;
        }
        return;
    }
    // A centred line grown by a letter moves all its others: all of it, where it was and is.
    std::fill(gone.begin() + static_cast<std::ptrdiff_t>(as.begin),
              gone.begin() + static_cast<std::ptrdiff_t>(as.end), true);
    std::fill(added.begin() + static_cast<std::ptrdiff_t>(bs.begin),
              added.begin() + static_cast<std::ptrdiff_t>(bs.end), true);
}
}  // namespace

bool PassSnapshot::Triangle::operator==(const Triangle& o) const {
    return texture == o.texture && flags == o.flags && std::memcmp(corners, o.corners, sizeof corners) == 0;
}

PassSnapshot PassSnapshot::Take(const DrawList& list, size_t i) {
    PassSnapshot snap;
    snap.pass = list.passes[i];
    const DrawPass& pass = list.passes[i];
    size_t vertices = 0;
    for (size_t k = pass.firstBatch; k < pass.firstBatch + pass.batchCount; ++k)
        vertices += list.batches[k].count;
    snap.triangles.reserve(vertices / 3);
    for (size_t k = pass.firstBatch; k < pass.firstBatch + pass.batchCount; ++k) {
        const DrawBatch& b = list.batches[k];
        const bool onlyClips = list.DepthOnlyClips(i, b);
        Triangle t;
        t.texture = b.texture.get();
        t.flags = (b.opaque ? OPAQUE : 0u) | (b.fog ? FOGGED : 0u);
        if (b.fog)
            snap.fog = list.fog;
        for (uint32_t v = b.first; v + 2 < b.first + b.count; v += 3) {
            for (uint32_t c = 0; c < 3; ++c) t.corners[c] = list.ShownVertex(i, onlyClips, v + c);
            snap.triangles.push_back(t);
        }
    }
    return snap;
}

bool PassSnapshot::AddChanges(const PassSnapshot& before, PixelRect viewport, DirtyRegion& out) const {
    if (!SameState(pass, before.pass) || !(fog == before.fog))
        return false;
    const Triangles& a = before.triangles;
    const Triangles& b = triangles;
    std::vector<bool> gone(a.size(), false), added(b.size(), false);
    // Batch by batch where the batches line up: a particle born while a panel moves is two small
    // changes, not one large one.
    std::vector<Span> aRuns = Batches(a), bRuns = Batches(b);
    if (!SameBatches(a, aRuns, b, bRuns)) {
        aRuns = {{0, a.size()}};
        bRuns = {{0, b.size()}};
    }
    for (size_t k = 0; k < aRuns.size(); ++k) MarkChanges(a, aRuns[k], b, bRuns[k], gone, added);
    auto area = [&](const Triangle& t) { return ProjectedArea(pass.viewProjection, t.corners, 3, viewport); };
    for (size_t t = 0; t < a.size(); ++t) {
        if (gone[t])
            out.Add(area(a[t]));
    }
    for (size_t t = 0; t < b.size(); ++t) {
        if (added[t])
            out.Add(area(b[t]));
    }
    return true;
}

}  // namespace engine
