/*
 * Turns the scene into a DrawList: one pass for each camera's render list, then an overlay pass
 * for the canvases that face no active camera. Build begins a pass before anything is added, since
 * triangles go to the pass begun last, and the order of adding is the order of drawing. Positions
 * are brought to world space here, on the CPU. Plain colour, particles and text sample the glyph
 * atlas, marked by a null texture. Asking for a glyph can make a full atlas start over, so the
 * caller compares its generation and builds again when it changed.
 */
#include "engine/draw/FrameBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Utf8.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Sprites, images and text blend without fog; lines, particles and see-through meshes blend with
// it; solid meshes write depth. The zero ranges are placeholders that AddTriangle replaces in its
// own copy.
const DrawBatch kSprite{};
const DrawBatch kWorldColour{nullptr, false, true, 0, 0};
const DrawBatch kMesh{nullptr, true, true, 0, 0};
// A mesh seen through lets half of what stands behind each face show, whatever order they draw in.
constexpr float SEE_THROUGH_ALPHA = 0.5f;

// A mesh gives this one point to all its vertices, so the texture is the same across each triangle
// and only the vertex colour varies.
Vector2 UvPoint(Rect r) {
    return {r.x, r.y};
}

void AddSprite(DrawList& out, const SpriteRenderer& r, const Matrix4x4& m) {
    const Sprite* sprite = r.sprite().get();
    if (!sprite || !sprite->texture())
        return;
    const Texture2D& tex = *sprite->texture();
    Rect b = sprite->bounds();
    Rect px = sprite->rect();
    auto tw = static_cast<float>(tex.width());
    auto th = static_cast<float>(tex.height());
    // Pixels become fractions of the texture: a sprite 16 wide at x = 32 in a texture 64 wide gets
    // u = 0.5 and a width of 0.25.
    Rect uv{px.x / tw, px.y / th, px.width / tw, px.height / th};
    // Starts at the far edge and runs backwards: 0.5 with width 0.25 becomes 0.75 with width
    // -0.25. The corners stay put and only the picture is mirrored.
    if (r.flipX())
        uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (r.flipY())
        uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    Vector3 corners[4] = {m.MultiplyPoint({b.x, b.y, 0}), m.MultiplyPoint({b.x, b.y + b.height, 0}),
                          m.MultiplyPoint({b.x + b.width, b.y + b.height, 0}),
                          m.MultiplyPoint({b.x + b.width, b.y, 0})};
    DrawBatch state = kSprite;
    state.texture = sprite->texture();
    out.AddQuad(state, corners, uv, r.color());
}

void AddLine(DrawList& out, const LineRenderer& line, const Matrix4x4& m, const Camera& camera, Rect white) {
    // A copy, because the points are transformed and perhaps closed below.
    std::vector<Vector3> points = line.positions();
    if (points.size() < 2)
        return;
    if (!line.useWorldSpace()) {
        for (Vector3& p : points) p = m.MultiplyPoint(p);
    }
    // Closed after the transform, so the repeated point is already in world space; it adds the
    // segment from the last point to the first.
    if (line.loop())
        points.push_back(points.front());
    Vector3 eye = camera.transform()->position();
    Vector3 forward = camera.transform()->rotation() * Vector3::forward();
    float half = line.width() * 0.5f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector3 a = points[i];
        Vector3 b = points[i + 1];
        // An orthographic camera looks the same way everywhere; in perspective the direction runs
        // from the eye to the middle of the segment.
        Vector3 view = camera.orthographic() ? forward : ((a + b) * 0.5f - eye);
        // At right angles to both the segment and the view, so the ribbon turns its flat side to
        // the camera: a segment along x seen along z widens along y. Each segment is a quad of its
        // own, with nothing filling the bend between two.
        Vector3 side = Vector3::Cross(b - a, view).normalized() * half;
        Vector3 corners[4] = {a - side, a + side, b + side, b - side};
        out.AddQuad(kWorldColour, corners, white, line.color());
    }
}

void AddMesh(DrawList& out, const MeshRenderer& r, const Matrix4x4& m, Rect white) {
    const Mesh* mesh = r.mesh().get();
    if (!mesh)
        return;
    const auto& verts = mesh->vertices();
    const auto& tris = mesh->triangles();
    const auto& colors = mesh->colors();
    const float alpha = r.seeThrough() ? SEE_THROUGH_ALPHA : 1.0f;
    auto vertex = [&](int i) {
        auto k = static_cast<size_t>(i);
        // Colours go by vertex index, so a mesh that has any needs one for each vertex its
        // triangles use.
        Color c = colors.empty() ? Color::white() : colors[k];
        c.a *= alpha;
        return MakeVertex(m.MultiplyPoint(verts[k]), UvPoint(white), c);
    };
    // The mesh state ignores alpha, so a see-through mesh has to take the blended one.
    const DrawBatch& state = r.seeThrough() ? kWorldColour : kMesh;
    // Indices that do not complete a triangle at the end are skipped: seven give two triangles.
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        out.AddTriangle(state, vertex(tris[t]), vertex(tris[t + 1]), vertex(tris[t + 2]));
    }
}

void AddParticles(DrawList& out, const ParticleSystem& ps, const Matrix4x4& m, const Camera& camera,
                  Rect dot) {
    // The quads lie along the camera's own right and up axes, so particles face it however their
    // system is turned. The system's matrix moves only the centres; its scale does not reach the
    // particle size.
    Quaternion facing = camera.transform()->rotation();
    Vector3 right = facing * Vector3{1, 0, 0};
    Vector3 up = facing * Vector3{0, 1, 0};
    for (const Particle& p : ps.particles()) {
        Vector3 c = m.MultiplyPoint(p.position);
        Vector3 r = right * (p.size * 0.5f);
        Vector3 u = up * (p.size * 0.5f);
        Vector3 corners[4] = {c - r - u, c - r + u, c + r + u, c + r - u};
        out.AddQuad(kWorldColour, corners, dot, p.color);
    }
}

Vector3 Corner(const Matrix4x4& m, float x, float y) {
    return m.MultiplyPoint({x, y, 0.0f});
}

// Root canvases in drawing order: the one drawn over another comes later.
std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::all()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas())
            roots.push_back(c);
    }
    // Stable, so canvases of which neither draws over the other keep their order from
    // Canvas::all().
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return b->DrawsOver(*a); });
    return roots;
}

// Null sends a canvas to the overlay: it has another render mode, no camera, or one that is
// switched off.
Camera* FacedCamera(const Canvas& c) {
    if (c.renderMode != RenderMode::SCREEN_SPACE_CAMERA)
        return nullptr;
    Camera* cam = c.worldCamera.get();
    return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}
}  // namespace

void FrameBuilder::Build(DrawList& out) {
    out.Clear();
    out.fog = RenderSettings::fog();
    // Sorted once and walked again for each pass; every pass picks out its own canvases.
    std::vector<Canvas*> canvases = RootCanvases();
    for (const RenderList& list : RenderList::BuildFrame()) {
        Camera& cam = *list.camera;
        DrawPass pass;
        pass.camera = &cam;
        pass.viewport = cam.pixelRect();
        pass.view = cam.worldToCameraMatrix();
        // Applies right to left: world to camera first, then the projection.
        pass.viewProjection = cam.projectionMatrix() * pass.view;
        pass.clear = cam.clearFlags();
        pass.background = cam.backgroundColor();
        pass.effects = list.effects;
        out.BeginPass(pass);
        // The items go in first, so the canvases facing this camera come after its scene.
        for (const RenderItem& item : list.items) AddItem(out, item, cam);
        for (Canvas* c : canvases) {
            if (FacedCamera(*c) == &cam)
                AddCanvas(out, *c);
        }
    }
    DrawPass overlay;
    auto w = static_cast<float>(Screen::width);
    auto h = static_cast<float>(Screen::height);
    overlay.viewport = {0, 0, w, h};
    // One unit is one pixel, counted from the lower left of the screen.
    overlay.viewProjection = Matrix4x4::Ortho(0, w, 0, h, -1000.0f, 1000.0f);
    // Begun even when no canvas needs it, which keeps the number of passes steady: FrameAssembler
    // marks the whole screen when that number changes. Being last, it draws over the cameras,
    // whose picture stays because the default clear is NOTHING.
    out.BeginPass(overlay);
    for (Canvas* c : canvases) {
        if (!FacedCamera(*c))
            AddCanvas(out, *c);
    }
}

void FrameBuilder::AddItem(DrawList& out, const RenderItem& item, const Camera& camera) {
    const Renderer* r = item.renderer;
    // The type of the renderer picks the builder, and one that matches none of the four adds
    // nothing.
    if (auto* sprite = dynamic_cast<const SpriteRenderer*>(r)) {
        AddSprite(out, *sprite, item.localToWorld);
    } else if (auto* line = dynamic_cast<const LineRenderer*>(r)) {
        AddLine(out, *line, item.localToWorld, camera, glyphs_.atlas().whiteUv());
    } else if (auto* mesh = dynamic_cast<const MeshRenderer*>(r)) {
        AddMesh(out, *mesh, item.localToWorld, glyphs_.atlas().whiteUv());
    } else if (auto* ps = dynamic_cast<const ParticleSystem*>(r)) {
        AddParticles(out, *ps, item.localToWorld, camera, glyphs_.atlas().dotUv());
    }
}

void FrameBuilder::AddCanvas(DrawList& out, Canvas& canvas) {
    // Depth first in sibling order: later siblings and children draw over earlier ones.
    std::vector<Transform*> stack{canvas.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject* go = t->gameObject();
        // Skipped before its children are pushed, so the whole subtree goes with it. activeSelf is
        // enough below the root, because an inactive ancestor has already ended the walk there.
        if (!go->activeSelf())
            continue;
        // A disabled nested canvas hides its subtree too, while a disabled graphic below skips
        // only itself.
        if (auto* nested = go->GetComponent<Canvas>(); nested && !nested->enabled())
            continue;
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->enabled() || !g->rectTransform())
                continue;
            if (auto* image = dynamic_cast<const Image*>(g))
                AddImage(out, *image);
            if (auto* text = dynamic_cast<const Text*>(g))
                AddText(out, *text);
        }
        const auto& kids = t->children();
        // Pushed in reverse because the stack hands back the last one first: A, B, C go in as C,
        // B, A, and A's whole subtree is drawn before B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
}

void FrameBuilder::AddImage(DrawList& out, const Image& image) {
    const RectTransform* rt = image.rectTransform();
    Rect r = rt->rect();
    Matrix4x4 m = rt->localToWorldMatrix();
    DrawBatch state = kSprite;
    // Without a textured sprite the image samples the atlas's white under a null texture, which
    // leaves its plain colour.
    Rect uv = glyphs_.atlas().whiteUv();
    if (const Sprite* s = image.sprite().get(); s && s->texture()) {
        auto tw = static_cast<float>(s->texture()->width());
        auto th = static_cast<float>(s->texture()->height());
        Rect px = s->rect();
        uv = {px.x / tw, px.y / th, px.width / tw, px.height / th};
        state.texture = s->texture();
    }
    auto addQuad = [&](float x0, float y0, float x1, float y1, Rect partUv) {
        Vector3 corners[4] = {Corner(m, x0, y0), Corner(m, x0, y1), Corner(m, x1, y1), Corner(m, x1, y0)};
        out.AddQuad(state, corners, partUv, image.drawColor());
    };
    const float left = r.x, right = r.x + r.width, bottom = r.y, top = r.y + r.height;
    const float w = image.frameWidth;
    // A frame as wide as the rect is the rect.
    if (w <= 0.0f || 2.0f * w >= r.width || 2.0f * w >= r.height) {
        addQuad(left, bottom, right, top, uv);
        return;
    }
    // A strip of the frame, with the same part of the sprite.
    auto addStrip = [&](float x0, float y0, float x1, float y1) {
        // Places a point of the rect at the same fraction of the sprite: 10 into a rect 100 wide
        // lies a tenth of the way across its u range.
        auto u = [&](float x) { return uv.x + uv.width * (x - left) / r.width; };
        auto v = [&](float y) { return uv.y + uv.height * (y - bottom) / r.height; };
        addQuad(x0, y0, x1, y1, {u(x0), v(y0), u(x1) - u(x0), v(y1) - v(y0)});
    };
    // The side strips stop short of the lower and upper ones, so a translucent colour is not
    // blended twice in the corners. A rect of 100 by 60 with w = 10 gives two strips of 100 by 10
    // and two of 10 by 40.
    addStrip(left, bottom, right, bottom + w);
    addStrip(left, top - w, right, top);
    addStrip(left, bottom + w, left + w, top - w);
    addStrip(right - w, bottom + w, right, top - w);
}

void FrameBuilder::AddText(DrawList& out, const Text& text) {
    const RectTransform* rt = text.rectTransform();
    const Canvas* canvas = text.canvas();
    const int px = text.pixelSize();
    if (!rt || text.text().empty() || px == 0)
        return;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;  // screen pixels per canvas unit
    FontStyle style = text.fontStyle();
    std::u32string chars = DecodeUtf8(text.text());
    Rect r = rt->rect();
    auto advance = [&](char32_t c) { return glyphs_.Get(c, px, style).advance; };
    // Lines are laid out in screen pixels, the unit of the glyphs, and return to canvas units
    // through `inv`: at scale 2, a rect 200 wide breaks its lines at 400.
    std::vector<TextLine> lines = BreakLines(chars, r.width * scale, advance);

    FontMetrics fm = glyphs_.Metrics(px);
    float lineStep = fm.lineHeight * text.lineSpacing();
    // The steps between baselines, plus the ascender above the first and the descender below the
    // last: three lines with step 20, ascender 15 and descender 5 make 60.
    float blockHeight = static_cast<float>(lines.size() - 1) * lineStep + fm.ascender + fm.descender;
    auto anchor = static_cast<int>(text.alignment());
    // The alignments count row by row, three to a row: 5 gives column 2 and row 1, right and
    // middle.
    int column = anchor % 3;  // left, centre, right
    int row = anchor / 3;     // upper, middle, lower
    float heightPx = r.height * scale;
    // Measured down from the rect's upper edge. Text taller than the rect gets a negative value
    // unless aligned to the top: a block of 60 in 40 starts at -10 in the middle row and -20 in
    // the lower.
    float top = row == 0 ? 0.0f : row == 1 ? (heightPx - blockHeight) * 0.5f : heightPx - blockHeight;
    Matrix4x4 m = rt->localToWorldMatrix();
    Color color = text.drawColor();
    float inv = 1.0f / scale;
    for (size_t li = 0; li < lines.size(); ++li) {
        const TextLine& line = lines[li];
        float x = column == 0   ? 0.0f
                  : column == 1 ? (r.width * scale - line.width) * 0.5f
                                : r.width * scale - line.width;
        float baseline =
            std::round(top + fm.ascender + static_cast<float>(li) * lineStep);  // pixels below the top
        // Only the start of the line is rounded; from there the pen moves by the advances as they
        // are, the same ones BreakLines measured.
        float pen = std::round(x);
        for (size_t k = line.begin; k < line.end; ++k) {
            const GlyphInfo& g = glyphs_.Get(chars[k], px, style);
            // A glyph with no width adds no quad but still moves the pen.
            if (g.width > 0) {
                float gx = r.x + (pen + static_cast<float>(g.left)) * inv;
                // The layout counts downwards and the rect upwards, hence the subtraction: with
                // the baseline at 20 and g.top at 15, the glyph's upper edge lies 5 pixels below
                // the rect's.
                float gTop = r.y + r.height - (baseline - static_cast<float>(g.top)) * inv;
                float gw = static_cast<float>(g.width) * inv;
                float gh = static_cast<float>(g.height) * inv;
                Vector3 corners[4] = {Corner(m, gx, gTop - gh), Corner(m, gx, gTop), Corner(m, gx + gw, gTop),
                                      Corner(m, gx + gw, gTop - gh)};
                // The glyph's upper row has the lower v in the atlas, while AddQuad gives uv.y to
                // the lower corners, so v starts at the far edge and runs back.
                Rect uv{g.uv.x, g.uv.y + g.uv.height, g.uv.width, -g.uv.height};
                out.AddQuad(kSprite, corners, uv, color);
            }
            pen += g.advance;
        }
    }
}

}  // namespace engine
