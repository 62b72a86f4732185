#include "engine/draw/PassChanges.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {

namespace {
// One pass's triangles in drawing order, each with the batch that draws it.
struct Triangles {
    const DrawList& list;
    std::vector<const DrawBatch*> batchOf;
    std::vector<uint32_t> firstVertex;

    Triangles(const DrawList& l, const DrawPass& pass) : list(l) {
        for (size_t k = pass.firstBatch; k < pass.firstBatch + pass.batchCount; ++k) {
            const DrawBatch& b = list.batches[k];
            for (uint32_t v = b.first; v + 2 < b.first + b.count; v += 3) {
                batchOf.push_back(&b);
                firstVertex.push_back(v);
            }
        }
    }
    size_t size() const { return batchOf.size(); }
};

bool SameTriangle(const Triangles& a, size_t i, const Triangles& b, size_t j) {
    const DrawBatch& x = *a.batchOf[i];
    const DrawBatch& y = *b.batchOf[j];
    return x.texture == y.texture && x.opaque == y.opaque && x.fog == y.fog &&
           std::memcmp(&a.list.vertices[a.firstVertex[i]], &b.list.vertices[b.firstVertex[j]],
                       3 * sizeof(Vertex)) == 0;
}

// The pixels triangles [from, to) can touch.
PixelRect Area(const Triangles& t, const Matrix4x4& vp, size_t from, size_t to, PixelRect viewport) {
    PixelRect area;
    for (size_t k = from; k < to; ++k)
        area = area.Union(t.list.VertexArea(vp, t.firstVertex[k], 3, viewport));
    return area;
}
}  // namespace

PixelRect PassChanges(const DrawList& now, const DrawList& before, size_t i, PixelRect viewport) {
    const DrawPass& p = now.passes[i];
    const DrawPass& q = before.passes[i];
    if (p.viewProjection.m != q.viewProjection.m || p.clear != q.clear ||
        std::memcmp(&p.background, &q.background, sizeof p.background) != 0 || p.effects != q.effects)
        return viewport;
    const Triangles a(now, p), b(before, q);
    // What both start and end with is the same; the rest differs where it lies.
    size_t head = 0;
    while (head < a.size() && head < b.size() && SameTriangle(a, head, b, head)) ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           SameTriangle(a, a.size() - 1 - tail, b, b.size() - 1 - tail))
        ++tail;
    const size_t endA = a.size() - tail, endB = b.size() - tail;
    if (endA - head != endB - head)
        return Area(a, p.viewProjection, head, endA, viewport)
            .Union(Area(b, q.viewProjection, head, endB, viewport));
    // As many triangles in between: each one that changed, old and new (things that move apart).
    PixelRect changed;
    for (size_t k = head; k < endA; ++k) {
        if (!SameTriangle(a, k, b, k))
            changed = changed.Union(Area(a, p.viewProjection, k, k + 1, viewport))
                          .Union(Area(b, q.viewProjection, k, k + 1, viewport));
    }
    return changed;
}

}  // namespace engine
