/*
 * Turns the built draw list into OpenGL calls while redrawing as little of the screen as it can.
 * Prepare rebuilds the list after a change, compares the passes with their stored hashes and
 * areas, and leaves the changed region in dirty_. Draw relies on that state, so it must follow a
 * Prepare; it uploads the vertices, picks the window or an offscreen frame and redraws the passes
 * touching the region. Passes with image effects detour through a camera-sized framebuffer first.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Application.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/Log.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/gl/FieldHasher.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {

namespace {
const char* Header(bool gles) { return gles ? "#version 300 es\n" : "#version 330 core\n"; }

// Fog code for the shader: 0 is off and the enum is shifted by one, so LINEAR is 1, EXPONENTIAL 2
// and EXPONENTIAL_SQUARED 3. Reordering the enum changes what the shader receives.
int FogMode(const Fog& fog) { return fog.enabled ? static_cast<int>(fog.mode) + 1 : 0; }

GLint Px(float v) { return static_cast<GLint>(std::lround(v)); }
}  // namespace

GlRenderer::GlRenderer(const GlRendererDesc& desc)
    : desc_(desc), header_(Header(desc.gles)), glyphs_(desc.fontFamily), builder_(glyphs_) {
    Load(desc.lookup);
    geometry_ = std::make_unique<GlProgram>("geometry", header_, shaders::GEOMETRY_VS, shaders::GEOMETRY_FS);
    effects_ = std::make_unique<EffectRenderer>(header_);
    GenVertexArrays(1, &vao_);
    // The vertex array records the buffer bound when each pointer is set, so vbo_ must be bound
    // first. Draw later refills the same buffer name, which leaves this setup valid.
    BindVertexArray(vao_);
    GenBuffers(1, &vbo_);
    BindBuffer(GL_ARRAY_BUFFER, vbo_);
    EnableVertexAttribArray(POSITION);
    VertexAttribPointer(POSITION, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    EnableVertexAttribArray(TEXCOORD);
    VertexAttribPointer(TEXCOORD, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    EnableVertexAttribArray(COLOR);
    VertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
}

GlRenderer::~GlRenderer() {
    if (atlasTexture_) DeleteTextures(1, &atlasTexture_);
    DeleteBuffers(1, &vbo_);
    DeleteVertexArrays(1, &vao_);
}

// Effect settings can be plain public fields whose writes notify nobody, so their current values
// are hashed through Reflect. The id keeps effects with equal settings distinct in the input.
uint64_t GlRenderer::EffectStateHash() const {
    FieldHasher h;
    for (Camera* cam : Camera::allCameras()) {
        for (ImageEffect* e : cam->imageEffects()) {
            uint64_t id = e->instanceId();
            h.Mix(&id, sizeof id);
            e->Reflect(h);
        }
    }
    return h.hash;
}

// An empty side is ignored, so a dirty area that starts empty doesn't stretch to the origin: empty
// with {50, 50, 10, 10} gives {50, 50, 10, 10}, not {0, 0, 60, 60}.
PixelRect PixelRect::Union(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    return x1 > x0 && y1 > y0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
}

// Rounds the edges, not the size, so neighbours meet without gap or overlap. With a split at
// 100.5, widths of 100.5 become 0 to 101 and 101 to 201.
PixelRect PixelRect::Around(Rect r) { return {Px(r.x), Px(r.y), Px(r.x + r.width) - Px(r.x), Px(r.y + r.height) - Px(r.y)}; }

// Returns whether Draw has anything to do. A version test first skips the rebuild when nothing
// changed; animated effects get past it, since time changes their picture while no field does.
// After the rebuild, a change that altered no pass's hash or area can still end in false.
bool GlRenderer::Prepare(bool force) {
    uint64_t version = ChangeTracker::version() ^ EffectStateHash() * 31u;
    bool resized = Screen::width != lastWidth_ || Screen::height != lastHeight_;
    bool animated = false;
    for (Camera* cam : Camera::allCameras()) {
        for (const ImageEffect* e : cam->imageEffects()) animated = animated || e->animated();
    }
    if (!force && !animated && !resized && version == lastVersion_) return false;
    lastVersion_ = version;
    lastWidth_ = Screen::width;
    lastHeight_ = Screen::height;
    uint64_t generation = 0;
    do {  // a full atlas starts over mid-build: build again with the glyphs in their new places
        generation = glyphs_.generation();
        builder_.Build(list_);
    } while (generation != glyphs_.generation());

    // Passes whose picture changed, where they are now and where they were, need drawing again.
    PixelRect screen{0, 0, Screen::width, Screen::height};
    std::vector<uint64_t> hashes(list_.passes.size());
    std::vector<PixelRect> areas(list_.passes.size());
    // With a different number of passes, comparing by index means nothing, so the whole screen is
    // redrawn. This also keeps the reads of passHashes_ and passAreas_ below in range.
    bool whole = force || resized || hashes.size() != passHashes_.size();
    PixelRect dirty;
    for (size_t i = 0; i < list_.passes.size(); ++i) {
        const DrawPass& pass = list_.passes[i];
        FieldHasher effects;
        for (ImageEffect* e : pass.effects) e->Reflect(effects);
        hashes[i] = list_.PassHash(i) ^ effects.hash * 31u;
        areas[i] = PixelRect::Around(pass.viewport).Intersect(screen);
        bool moving = std::any_of(pass.effects.begin(), pass.effects.end(), [](const ImageEffect* e) { return e->animated(); });
        if (!whole && (moving || hashes[i] != passHashes_[i] || areas[i] != passAreas_[i])) {
            // Both places count: a camera moved from x 0 to 100 to x 50 to 150 dirties 0 to 150,
            // so the strip it left is repaired as well.
            dirty = dirty.Union(areas[i]).Union(passAreas_[i]);
        }
    }
    // An effect filters its camera's whole picture: redraw all of it, and what lies under it first.
    for (size_t i = 0; i < list_.passes.size() && !whole; ++i) {
        if (!list_.passes[i].effects.empty() && !dirty.Intersect(areas[i]).empty()) dirty = dirty.Union(areas[i]);
    }
    passHashes_ = std::move(hashes);
    passAreas_ = std::move(areas);
    dirty_ = whole ? screen : dirty.Intersect(screen);
    return !dirty_.empty();
}

void GlRenderer::UploadAtlas() {
    const GlyphAtlas& atlas = glyphs_.atlas();
    if (atlas.version() == atlasVersion_) return;
    if (!atlasTexture_) {
        atlasTexture_ = UploadTexture(GlyphAtlas::SIZE, GlyphAtlas::SIZE, atlas.pixels().data(), FilterMode::BILINEAR);
    } else {
        BindTexture(GL_TEXTURE_2D, atlasTexture_);
        PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::SIZE, GlyphAtlas::SIZE, GL_RGBA, GL_UNSIGNED_BYTE,
                      atlas.pixels().data());
    }
    atlasVersion_ = atlas.version();
}

// Chooses the framebuffer for the frame, 0 being the window. 4 samples wanted on a single-sample
// window means an offscreen frame; on a 4-sample window, wanting 4 or 1 both draw straight to the
// window.
unsigned GlRenderer::Target(int width, int height, bool& kept) {
    int want = Application::antiAliasing > 1 ? Application::antiAliasing : 1;
    int have = desc_.windowSamples > 1 ? desc_.windowSamples : 1;
    // A multisample window takes no blit from another sample count: it keeps its own.
    bool offscreen = want != have && have == 1;
    // `kept` tells whether the last picture is still in this target, so that redrawing dirty_ is
    // enough. It must be worked out before lastDrawnOffscreen_ is overwritten and before a new
    // frame with undefined contents replaces the old one.
    kept = offscreen == lastDrawnOffscreen_ && (offscreen ? frame_ && frame_->Matches(width, height, want)
                                                          : windowKeepsPicture_);
    lastDrawnOffscreen_ = offscreen;
    if (!offscreen) {
        frame_.reset();
        return 0;
    }
    if (!frame_ || !frame_->Matches(width, height, want)) frame_ = std::make_unique<GlFramebuffer>(width, height, want, true);
    return frame_->id();
}

// Finds out whether the back buffer still holds the presented picture after a swap. It shows
// black, then a blue of 8, and reads one pixel: 8 means the picture stayed, while two buffers
// taking turns would return the black one.
bool GlRenderer::ProbeWindowKeepsPicture(const std::function<void()>& swap) {
    BindFramebuffer(GL_FRAMEBUFFER, 0);
    Disable(GL_SCISSOR_TEST);
    ClearColor(0, 0, 0, 1);
    Clear(GL_COLOR_BUFFER_BIT);
    swap();
    ClearColor(0, 0, 8.0f / 255.0f, 1);
    Clear(GL_COLOR_BUFFER_BIT);
    swap();
    uint8_t px[4] = {};
    PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    windowKeepsPicture_ = px[2] == 8;
    lastVersion_ = ~0ull;  // the window shows none of the game's picture now
    passHashes_.clear();
    return windowKeepsPicture_;
}

void GlRenderer::DrawPassGeometry(const DrawPass& pass, bool depth) {
    geometry_->Use();
    geometry_->Set("uViewProjection", pass.viewProjection);
    geometry_->Set("uView", pass.view);
    geometry_->Set("uTexture", 0);
    geometry_->Set("uFogColor", list_.fog.color.r, list_.fog.color.g, list_.fog.color.b, 1.0f);
    geometry_->Set("uFogParams", list_.fog.startDistance, list_.fog.endDistance, list_.fog.density, 0.0f);
    BindVertexArray(vao_);
    ActiveTexture(GL_TEXTURE0);
    // Sprites neither write nor need depth: only passes with meshes pay for the test.
    if (depth) {
        Enable(GL_DEPTH_TEST);
        DepthFunc(GL_LEQUAL);
    } else {
        Disable(GL_DEPTH_TEST);
    }
    for (size_t i = 0; i < pass.batchCount; ++i) {
        const DrawBatch& b = list_.batches[pass.firstBatch + i];
        BindTexture(GL_TEXTURE_2D, b.texture ? textures_.Get(b.texture) : atlasTexture_);
        if (b.opaque) {
            Disable(GL_BLEND);
            DepthMask(GL_TRUE);
        } else {
            Enable(GL_BLEND);
            // Alpha has its own factors so an opaque target stays opaque: a 0.5 source over alpha
            // 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
            BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            DepthMask(GL_FALSE);
        }
        geometry_->Set("uFogMode", b.fog ? FogMode(list_.fog) : 0);
        DrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++drawCalls_;
    }
    // Clears obey the depth mask: left off by a last transparent batch, it would stop the next
    // depth clear from doing anything.
    DepthMask(GL_TRUE);
}

namespace {
// Whether the rectangles together cover `area` (a handful of cameras: a brute-force grid test).
bool Covers(const std::vector<PixelRect>& rects, PixelRect area) {
    // Cuts the plane at each rectangle edge, so no edge runs through a cell and its lower-left
    // corner decides for all of it. An area from 0 to 200 with rectangles 0 to 100 and 100 to 200
    // is tested at x 0 and 100. Repeated edges make zero-size cells, which are skipped; an empty
    // area counts as covered.
    std::vector<int> xs{area.x, area.x + area.width};
    std::vector<int> ys{area.y, area.y + area.height};
    for (const PixelRect& r : rects) {
        xs.insert(xs.end(), {r.x, r.x + r.width});
        ys.insert(ys.end(), {r.y, r.y + r.height});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t k = 0; k + 1 < ys.size(); ++k) {
            int cx = xs[i], cy = ys[k];
            if (xs[i + 1] == cx || ys[k + 1] == cy || cx < area.x || cy < area.y || cx >= area.x + area.width ||
                cy >= area.y + area.height) {
                continue;
            }
            bool inside = std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) {
                return cx >= r.x && cy >= r.y && cx < r.x + r.width && cy < r.y + r.height;
            });
            if (!inside) return false;
        }
    }
    return true;
}

void ScissorTo(PixelRect r) { Scissor(r.x, r.y, r.width, r.height); }
}  // namespace

// Without effects, only `area` is repainted, in whichever framebuffer is bound. With effects, the
// full viewport is drawn and filtered, whatever `area` says.
void GlRenderer::RedrawPass(size_t index, PixelRect area, double time) {
    const DrawPass& pass = list_.passes[index];
    PixelRect vp = passAreas_[index];
    bool depth = list_.PassUsesDepth(index);
    GLbitfield clearBits = (pass.clear == CameraClearFlags::SOLID_COLOR ? GL_COLOR_BUFFER_BIT : 0u) |
                           (depth && pass.clear != CameraClearFlags::NOTHING ? GL_DEPTH_BUFFER_BIT : 0u);
    auto clear = [&] {
        if (clearBits == 0) return;
        ClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
        Clear(clearBits);
    };
    if (pass.effects.empty()) {
        // The viewport stays whole so the projection doesn't shift; the scissor limits the
        // drawing, and also the clear, which ignores the viewport.
        Viewport(vp.x, vp.y, vp.width, vp.height);
        ScissorTo(area);
        clear();
        DrawPassGeometry(pass, depth);
        return;
    }
    // Effects read the whole camera picture: draw it offscreen, then filter it into the frame.
    int samples = frame_ ? frame_->samples() : std::max(desc_.windowSamples, 1);
    unsigned target = frame_ ? frame_->id() : 0;
    // Shares the frame's sample count because the blit below copies from the frame, and a
    // multisample source can't be blitted to a target with another multisample count.
    if (!cameraTarget_ || !cameraTarget_->Matches(vp.width, vp.height, samples)) {
        cameraTarget_ = std::make_unique<GlFramebuffer>(vp.width, vp.height, samples, true);
    }
    Disable(GL_SCISSOR_TEST);
    if (pass.clear != CameraClearFlags::SOLID_COLOR) {  // the effect works on what is below too
        BindFramebuffer(GL_READ_FRAMEBUFFER, target);
        BindFramebuffer(GL_DRAW_FRAMEBUFFER, cameraTarget_->id());
        BlitFramebuffer(vp.x, vp.y, vp.x + vp.width, vp.y + vp.height, 0, 0, vp.width, vp.height, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
    }
    BindFramebuffer(GL_FRAMEBUFFER, cameraTarget_->id());
    Viewport(0, 0, vp.width, vp.height);
    clear();
    DrawPassGeometry(pass, depth);
    const GlFramebuffer* picture = cameraTarget_.get();
    if (samples > 1) {
        if (!cameraResolve_ || !cameraResolve_->Matches(vp.width, vp.height, 1)) {
            cameraResolve_ = std::make_unique<GlFramebuffer>(vp.width, vp.height, 1, false);
        }
        Blit(cameraTarget_->id(), cameraResolve_->id(), 0, 0, vp.width, vp.height);
        picture = cameraResolve_.get();
    }
    effects_->Apply(pass.effects, *picture, target,
                    {static_cast<float>(vp.x), static_cast<float>(vp.y), static_cast<float>(vp.width),
                     static_cast<float>(vp.height)},
                    time);
    // Switched back on for the next pass, which may set a scissor rectangle without enabling the
    // test.
    Enable(GL_SCISSOR_TEST);
    ++drawCalls_;
}

void GlRenderer::Draw(int width, int height, double time) {
    drawCalls_ = 0;
    UploadAtlas();
    textures_.Sweep();
    BindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A fresh store each frame, so the driver never waits on last frame's draws.
    BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list_.vertices.size() * sizeof(Vertex)), list_.vertices.data(),
               GL_STREAM_DRAW);

    PixelRect screen{0, 0, width, height};
    bool kept = false;
    // Target settles frame_, which RedrawPass reads to find its destination. If the picture wasn't
    // kept there, the changed region isn't enough and the whole screen is drawn.
    unsigned target = Target(width, height, kept);
    PixelRect area = kept ? dirty_.Intersect(screen) : screen;
    BindFramebuffer(GL_FRAMEBUFFER, target);
    // Black where no camera clears; a clear of the whole target is the cheap one.
    std::vector<PixelRect> cleared;
    for (size_t i = 0; i < list_.passes.size(); ++i) {
        if (list_.passes[i].clear == CameraClearFlags::SOLID_COLOR) cleared.push_back(passAreas_[i]);
    }
    // Two side-by-side SOLID_COLOR cameras that fill the area paint each of its pixels themselves,
    // so the black clear is skipped. With a gap between them, leftovers of an earlier frame would
    // show there.
    if (!Covers(cleared, area)) {
        if (area == screen) {
            Disable(GL_SCISSOR_TEST);
        } else {
            Enable(GL_SCISSOR_TEST);
            ScissorTo(area);
        }
        ClearColor(0, 0, 0, 1);
        Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    Enable(GL_SCISSOR_TEST);
    for (size_t i = 0; i < list_.passes.size(); ++i) {
        PixelRect part = passAreas_[i].Intersect(area);
        if (!part.empty()) RedrawPass(i, part, time);
    }
    Disable(GL_SCISSOR_TEST);
    if (target != 0) Blit(target, 0, 0, 0, width, height);
}

// Returns 4 bytes per pixel, bottom row first, from the offscreen frame if there is one, else from
// the window. The single-sample copy is needed because glReadPixels fails on a multisample
// framebuffer.
std::vector<uint8_t> GlRenderer::ReadPixels(int width, int height) {
    if (!readBack_ || !readBack_->Matches(width, height, 1)) readBack_ = std::make_unique<GlFramebuffer>(width, height, 1, false);
    Disable(GL_SCISSOR_TEST);
    Blit(frame_ ? frame_->id() : 0, readBack_->id(), 0, 0, width, height);
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4));
    BindFramebuffer(GL_READ_FRAMEBUFFER, readBack_->id());
    PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    BindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

}  // namespace engine::gl
