/*
 * Collects a frame's triangles in shared arrays and answers questions about the finished passes.
 * BeginPass notes where a pass's batches start, and AddTriangle and AddQuad append to the pass
 * begun last, so each pass owns a run of batches and each batch a run of vertices. The const
 * methods walk those runs by index to hash a pass, bound the pixels a batch touches or tell which
 * state it needs.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Rounds to the nearest step after clamping: 0.5 gives 127.5 + 0.5 = 128, and anything below about
// 0.002 gives 0, which AddQuad takes as invisible.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Eight bytes a step, each mixed in by a multiply and a shift: the frame's vertices, tens of
// kilobytes, are hashed every frame.
void HashBytes(uint64_t& h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; size >= 8; p += 8, size -= 8) {
        uint64_t word = 0;
        // Copied rather than read through a cast pointer, since the data need not be aligned for a
        // 64-bit read.
        std::memcpy(&word, p, 8);
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        // A multiply carries differences only towards the high bits; the shift brings them back
        // down for the next word.
        h ^= h >> 29;
    }
    // Takes the up to seven bytes left over; a 24-byte Vertex leaves none.
    for (; size > 0; ++p, --size) h = (h ^ *p) * 1099511628211ull;
}
}  // namespace

Vertex MakeVertex(Vector3 p, Vector2 uv, Color c) {
    return {p.x, p.y, p.z, uv.x, uv.y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

void DrawList::Clear() {
    // Clearing a vector keeps its capacity, so a list filled again each frame need not allocate
    // anew. The fog stays as it was.
    vertices.clear();
    batches.clear();
    passes.clear();
}

DrawPass& DrawList::BeginPass(const DrawPass& pass) {
    passes.push_back(pass);
    // The range in the argument is ignored: the pass owns what is appended from here until the
    // next BeginPass. The returned reference lasts only until another pass is pushed.
    passes.back().firstBatch = batches.size();
    passes.back().batchCount = 0;
    return passes.back();
}

void DrawList::AddTriangle(const DrawBatch& state, const Vertex& a, const Vertex& b, const Vertex& c) {
    // A pass must have been begun, as back() of an empty vector is undefined.
    DrawPass& pass = passes.back();
    // The count test keeps the first triangle of a pass out of the previous pass's last batch,
    // where it would be drawn with the wrong camera.
    bool join = pass.batchCount > 0 && batches.back().texture == state.texture &&
                batches.back().opaque == state.opaque && batches.back().fog == state.fog;
    if (!join) {
        DrawBatch batch = state;
        // The range in `state` is overwritten, so callers can pass shared constants.
        batch.first = static_cast<uint32_t>(vertices.size());
        batch.count = 0;
        batches.push_back(batch);
        ++pass.batchCount;
    }
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    batches.back().count += 3;
}

void DrawList::AddQuad(const DrawBatch& state, const Vector3 (&corners)[4], Rect uv, Color color) {
    // Blended with no alpha it changes no pixel, yet costs every pixel it covers: an invisible
    // touch area over a camera is shaded each time the camera is drawn.
    if (!state.opaque && ToByte(color.a) == 0)
        return;
    Vertex ll = MakeVertex(corners[0], {uv.x, uv.y}, color);
    Vertex ul = MakeVertex(corners[1], {uv.x, uv.y + uv.height}, color);
    Vertex ur = MakeVertex(corners[2], {uv.x + uv.width, uv.y + uv.height}, color);
    Vertex lr = MakeVertex(corners[3], {uv.x + uv.width, uv.y}, color);
    // Both triangles share the diagonal from lower left to upper right and run the same way round.
    // There are no indices, so a quad takes six vertices.
    AddTriangle(state, ll, ul, ur);
    AddTriangle(state, ll, ur, lr);
}

uint64_t DrawList::PassHash(size_t i) const {
    uint64_t h = 14695981039346656037ull;
    // Where the batches and vertices start is left out of the hash, so a pass that stays the same
    // keeps its hash when an earlier one grows.
    const DrawPass& p = passes[i];
    HashBytes(h, &p.viewport, sizeof p.viewport);
    HashBytes(h, p.viewProjection.m.data(), sizeof(float) * 16);
    HashBytes(h, &p.clear, sizeof p.clear);
    HashBytes(h, &p.background, sizeof p.background);
    HashBytes(h, &p.batchCount, sizeof p.batchCount);
    for (size_t k = p.firstBatch; k < p.firstBatch + p.batchCount; ++k) {
        const DrawBatch& b = batches[k];
        const Texture2D* tex = b.texture.get();
        HashBytes(h, &tex, sizeof tex);
        uint32_t flags = (b.opaque ? 1u : 0u) | (b.fog ? 2u : 0u);
        HashBytes(h, &flags, sizeof flags);
        if (bool onlyClips = DepthOnlyClips(i, b)) {
            for (uint32_t vi = b.first; vi < b.first + b.count; ++vi) {
                Vertex v = ShownVertex(i, onlyClips, vi);
                HashBytes(h, &v, sizeof v);
            }
        } else {
            HashBytes(h, &vertices[b.first], b.count * sizeof(Vertex));
        }
        if (b.fog) {
            // Shifted by one so that a mode of value 0 does not hash like disabled fog.
            uint32_t fogMode = fog.enabled ? static_cast<uint32_t>(fog.mode) + 1 : 0;
            float fogValues[] = {fog.color.r,       fog.color.g,     fog.color.b,
                                 fog.startDistance, fog.endDistance, fog.density};
            HashBytes(h, &fogMode, sizeof fogMode);
            HashBytes(h, fogValues, sizeof fogValues);
        }
    }
    return h;
}

bool DrawList::DepthOnlyClips(size_t i, const DrawBatch& b) const {
    const Matrix4x4& vp = passes[i].viewProjection;
    const bool straightOn =
        vp.at(3, 0) == 0.0f && vp.at(3, 1) == 0.0f && vp.at(3, 2) == 0.0f && vp.at(3, 3) > 0.0f;
    return straightOn && !(b.fog && fog.enabled) && !PassUsesDepth(i);
}

Vertex DrawList::ShownVertex(size_t i, bool depthOnlyClips, uint32_t vi) const {
    Vertex v = vertices[vi];
    if (depthOnlyClips) {
        const Matrix4x4& vp = passes[i].viewProjection;
        const float w = vp.at(3, 3);
        float depth = vp.at(2, 0) * v.x + vp.at(2, 1) * v.y + vp.at(2, 2) * v.z + vp.at(2, 3);
        if (depth >= -w && depth <= w)
            v.z = 0.0f;
    }
    return v;
}

// `batch` counts through the whole list's batches, not from the start of the pass.
PixelRect DrawList::BatchArea(size_t i, size_t batch, PixelRect viewport) const {
    const DrawBatch& b = batches[batch];
    return ProjectedArea(passes[i].viewProjection, vertices.data() + b.first, b.count, viewport);
}

PixelRect ProjectedArea(const Matrix4x4& vp, const Vertex* v, size_t count, PixelRect viewport) {
    // The bounds start inside out, so no vertices at all leave x1 below x0 and give an empty area.
    // A single vertex at 0.5 makes both 0.5.
    float x0 = 1, y0 = 1, x1 = -1, y1 = -1;
    for (const Vertex* end = v + count; v != end; ++v) {
        float w = vp.at(3, 0) * v->x + vp.at(3, 1) * v->y + vp.at(3, 2) * v->z + vp.at(3, 3);
        // A point at or behind the eye has no usable place after the divide, and a triangle
        // reaching it can spread without limit. Written with a negation so that a NaN also ends
        // here.
        if (!(w > 0.0f))
            return viewport;
        float x = (vp.at(0, 0) * v->x + vp.at(0, 1) * v->y + vp.at(0, 2) * v->z + vp.at(0, 3)) / w;
        float y = (vp.at(1, 0) * v->x + vp.at(1, 1) * v->y + vp.at(1, 2) * v->z + vp.at(1, 3)) / w;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    if (x1 < x0 || y1 < y0)
        return {};
    // A pixel past each edge: rasterising rounds, and a missed pixel would keep a stale picture.
    auto px = [](float ndc, int origin, int size) {
        // Maps -1..1 onto the viewport: with origin 100 and size 200, -1 gives 100, 0 gives 200
        // and 1 gives 300.
        return static_cast<float>(origin) + (ndc + 1.0f) * 0.5f * static_cast<float>(size);
    };
    // Casting a float beyond the int range is undefined, hence the bound. One side is enough,
    // since x0 and y0 cannot exceed 1 nor x1 and y1 fall below -1; the width, at most about two
    // billion, still fits.
    auto lo = [](float f) { return static_cast<int>(std::max(std::floor(f), -1e9f)) - 1; };
    auto hi = [](float f) { return static_cast<int>(std::min(std::ceil(f), 1e9f)) + 1; };
    int left = lo(px(x0, viewport.x, viewport.width));
    int bottom = lo(px(y0, viewport.y, viewport.height));
    PixelRect area{left, bottom, hi(px(x1, viewport.x, viewport.width)) - left,
                   hi(px(y1, viewport.y, viewport.height)) - bottom};
    return area.Intersect(viewport);
}

bool DrawList::PassIsPerspective(size_t i) const {
    const DrawPass& p = passes[i];
    // An empty pass and the overlay, which has no camera, both answer false.
    return p.batchCount > 0 && p.camera && !p.camera->orthographic();
}

bool DrawList::PassUsesDepth(size_t i) const {
    const DrawPass& p = passes[i];
    for (size_t k = p.firstBatch; k < p.firstBatch + p.batchCount; ++k) {
        if (batches[k].opaque)
            return true;
    }
    return false;
}

}  // namespace engine
