#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/draw/PixelRect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class ImageEffect;
class Texture2D;

// One corner of a triangle, as the GPU reads it: world position, texture coordinate, colour.
struct Vertex {
    float x, y, z;
    float u, v;
    uint8_t r, g, b, a;
};

// Consecutive triangles drawn with one call: same texture, same depth and fog state.
struct DrawBatch {
    std::shared_ptr<const Texture2D>
        texture;          // null: the backend's own atlas (glyphs, plain colour, particles)
    bool opaque = false;  // writes depth and ignores alpha: meshes
    bool fog = false;
    uint32_t first = 0;  // in vertices
    uint32_t count = 0;
};

// What one camera draws (or the overlay, with camera == null), into its pixel rectangle.
struct DrawPass {
    Camera* camera = nullptr;
    Rect viewport;  // pixels from the lower left of the screen
    Matrix4x4 viewProjection;
    Matrix4x4 view;
    CameraClearFlags clear = CameraClearFlags::NOTHING;
    Color background;
    size_t firstBatch = 0;
    size_t batchCount = 0;
    std::vector<ImageEffect*> effects;
};

// A frame as CPU data: every vertex of every pass in one array (one buffer upload), the batches
// that draw it and the passes in drawing order. Built without touching GL, so it can be tested.
class DrawList {
public:
    std::vector<Vertex> vertices;
    std::vector<DrawBatch> batches;
    std::vector<DrawPass> passes;
    Fog fog;

    void Clear();
    DrawPass& BeginPass(const DrawPass& pass);
    // Appends a triangle to the current pass, joining the last batch when its state matches.
    void AddTriangle(const DrawBatch& state, const Vertex& a, const Vertex& b, const Vertex& c);
    // Corners in order lower-left, upper-left, upper-right, lower-right; uv as a rectangle. A
    // blended quad of no alpha shows nothing and is left out.
    void AddQuad(const DrawBatch& state, const Vector3 (&corners)[4], Rect uv, Color color);
    // A hash of everything pass `i` draws, before its effects: the same hash, the same picture in its
    // rectangle.
    uint64_t PassHash(size_t i) const;
    // The pixels of `viewport` that batch `batch` can touch when pass `i` draws into it: the whole
    // viewport when a corner lies behind the eye. A partial redraw skips the batches it misses.
    PixelRect BatchArea(size_t i, size_t batch, PixelRect viewport) const;
    // Whether pass `i` draws meshes, the only batches that need the depth buffer.
    bool PassUsesDepth(size_t i) const;
    // Whether pass `i` draws something through a perspective camera: its edges run at every angle
    // and thin things in it narrow below a pixel, where multisampling shows. The sprites and text of
    // a flat camera lie along the pixels, with the soft edges of their textures.
    bool PassIsPerspective(size_t i) const;
    // Whether a vertex's depth shows in batch `b` of pass `i` only in whether the near or far plane
    // clips it: seen straight on, with no depth test and no fog.
    bool DepthOnlyClips(size_t i, const DrawBatch& b) const;
    // Vertex `vi` of pass `i` as the screen shows it: where depth only clips, inside the clip range
    // it reads 0, so particles drifting along the view compare equal.
    Vertex ShownVertex(size_t i, bool depthOnlyClips, uint32_t vi) const;
};

Vertex MakeVertex(Vector3 p, Vector2 uv, Color c);
// The pixels of `viewport` that `count` vertices can touch through `viewProjection`: the whole
// viewport when one lies behind the eye, a pixel more past each edge for rounding.
PixelRect ProjectedArea(const Matrix4x4& viewProjection, const Vertex* v, size_t count, PixelRect viewport);

}  // namespace engine
