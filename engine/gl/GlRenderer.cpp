/*
 * Turns the assembled draw list into GL calls, redrawing as little of the picture as it can.
 * Prepare decides whether a frame is needed; Draw then uploads glyphs and vertices, picks the
 * window or an offscreen frame as target, and goes through the changed rectangles, redrawing in
 * each the passes that touch it. A plain pass is drawn straight into the target, while one with
 * effects or multisampling goes through a cached picture that is filtered or copied in. Scissor
 * test, depth mask and framebuffer binding are shared state that one step leaves for the next.
 */
#include "engine/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/gl/Shaders.h"
#include "engine/render/ImageEffect.h"

namespace engine::gl {

namespace {
const char* Header(bool gles) {
    return gles ? "#version 300 es\n" : "#version 330 core\n";
}

int FogMode(const Fog& fog) {
    return fog.enabled ? static_cast<int>(fog.mode) + 1 : 0;
}

}  // namespace

GlRenderer::GlRenderer(const GlRendererDesc& desc, std::future<FontSet> fonts)
    : desc_(desc), header_(Header(desc.gles)), assembly_(std::move(fonts)) {
    Load(desc.lookup);
    Log(std::string("OpenGL: ") + reinterpret_cast<const char*>(GetString(GL_RENDERER)) + ", " +
        reinterpret_cast<const char*>(GetString(GL_VERSION)));
    GenVertexArrays(1, &vao_);
    BindVertexArray(vao_);
    GenBuffers(1, &vbo_);
    // VertexAttribPointer records the buffer bound at that moment, so this bind has to precede the
    // layout calls. Draw later refills the same buffer and the layout stays valid.
    BindBuffer(GL_ARRAY_BUFFER, vbo_);
    EnableVertexAttribArray(POSITION);
    VertexAttribPointer(POSITION, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, x)));
    EnableVertexAttribArray(TEXCOORD);
    VertexAttribPointer(TEXCOORD, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, u)));
    EnableVertexAttribArray(COLOR);
    VertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, r)));
}

// The programs, pictures and offscreen frame are released after this body, with their members, so
// the GL context must stay current until the whole object is gone.
GlRenderer::~GlRenderer() {
    if (atlasTexture_)
        DeleteTextures(1, &atlasTexture_);
    DeleteBuffers(1, &vbo_);
    DeleteVertexArrays(1, &vao_);
}

bool GlRenderer::Prepare(bool force) {
    return assembly_.Prepare(force);
}

void GlRenderer::PrepareFirstUse() {
    MakeGeometryProgram();
    UploadAtlas();
}

void GlRenderer::MakeGeometryProgram() {
    if (!geometry_)
        geometry_ =
            std::make_unique<GlProgram>("geometry", header_, shaders::GEOMETRY_VS, shaders::GEOMETRY_FS);
}

void GlRenderer::UploadAtlas() {
    GlyphAtlas& atlas = assembly_.glyphs().atlas();
    if (!atlasTexture_) {
        GenTextures(1, &atlasTexture_);
        BindTexture(GL_TEXTURE_2D, atlasTexture_);
        TexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::SIZE, GlyphAtlas::SIZE, 0, GL_RED, GL_UNSIGNED_BYTE,
                   nullptr);
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    GlyphAtlas::RowRange rows = atlas.TakeChangedRows();
    if (rows.end <= rows.begin)
        return;
    // Only the rows that changed: the whole atlas is a megabyte, a new glyph a few hundred bytes.
    BindTexture(GL_TEXTURE_2D, atlasTexture_);
    // Rows are packed bytes with no padding; GL's default alignment of 4 would misread them if the
    // row length were not a multiple of 4.
    PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    TexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.begin, GlyphAtlas::SIZE, rows.end - rows.begin, GL_RED,
                  GL_UNSIGNED_BYTE,
                  atlas.pixels().data() + static_cast<size_t>(rows.begin) * GlyphAtlas::SIZE);
}

unsigned GlRenderer::Target(int width, int height, bool& kept) {
    // A frame that does not fill the window is drawn offscreen and copied into its box.
    bool offscreen = Boxed(width, height);
    // A depth buffer only once a pass draws meshes into the frame itself.
    bool depth = false;
    for (size_t i = 0; i < assembly_.list().passes.size(); ++i)
        depth = depth || (assembly_.list().PassUsesDepth(i) && PassSamples(i) == 1);
    // A spare depth buffer is accepted, so the frame is not remade, and its picture lost, when
    // meshes leave the scene.
    bool fits = frame_ && frame_->Matches(width, height, 1) && (frame_->hasDepth() || !depth);
    // Worked out before the frame is remade, because a new one holds nothing. A 1280x720 frame in
    // a 1920x1080 window finds no frame_ on its first draw, so kept is false and all of it is
    // drawn; the next draw of the same size finds it and may redraw in part. Switching between
    // window and offscreen also counts as not kept.
    kept = offscreen == lastDrawnOffscreen_ && (offscreen ? fits : windowKeepsPicture_);
    lastDrawnOffscreen_ = offscreen;
    if (!offscreen) {
        frame_.reset();
        return 0;
    }
    if (!fits)
        frame_ = std::make_unique<GlFramebuffer>(width, height, 1, depth);
    return frame_->id();
}

bool GlRenderer::ProbeWindowKeepsPicture(const std::function<void()>& swap) {
    BindFramebuffer(GL_FRAMEBUFFER, 0);
    Disable(GL_SCISSOR_TEST);
    ClearColor(0, 0, 0, 1);
    Clear(GL_COLOR_BUFFER_BIT);
    swap();
    // The value 8 of 255 is stored exactly and is still too dark to notice. If the swap copies,
    // the back buffer still reads 8 in blue; if it flips between two buffers, the black frame
    // comes back and blue reads 0.
    ClearColor(0, 0, 8.0f / 255.0f, 1);
    Clear(GL_COLOR_BUFFER_BIT);
    swap();
    uint8_t px[4] = {};
    PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    windowKeepsPicture_ = px[2] == 8;
    assembly_.Forget();  // the window shows none of the game's picture now
    return windowKeepsPicture_;
}

void GlRenderer::DrawPassGeometry(size_t index, bool depth, PixelRect viewport, PixelRect area) {
    const DrawPass& pass = assembly_.list().passes[index];
    MakeGeometryProgram();
    const Fog& fog = assembly_.list().fog;
    BindVertexArray(vao_);
    ActiveTexture(GL_TEXTURE0);
    // Sprites neither write nor need depth: only passes with meshes pay for the test.
    if (depth) {
        Enable(GL_DEPTH_TEST);
        DepthFunc(GL_LEQUAL);
    } else {
        Disable(GL_DEPTH_TEST);
    }
    GlProgram* current = nullptr;
    int currentCoverage = -1;
    for (size_t i = 0; i < pass.batchCount; ++i) {
        const DrawBatch& b = assembly_.list().batches[pass.firstBatch + i];
        // Each call costs tens of microseconds on a software rasteriser, even when scissored away.
        if (assembly_.list().BatchArea(index, pass.firstBatch + i, viewport).Intersect(area).empty())
            continue;
        GlProgram* program = geometry_.get();
        if (b.fog && fog.enabled) {
            if (!fog_)
                fog_ =
                    std::make_unique<GlProgram>("geometry in fog", header_, shaders::FOG_VS, shaders::FOG_FS);
            program = fog_.get();
        }
        if (program != current) {
            current = program;
            program->Use();
            program->Set("uViewProjection", pass.viewProjection);
            program->Set("uTexture", 0);
            if (program == fog_.get()) {
                program->Set("uView", pass.view);
                program->Set("uFogMode", FogMode(fog));
                program->Set("uFogColor", fog.color.r, fog.color.g, fog.color.b, 1.0f);
                program->Set("uFogParams", fog.startDistance, fog.endDistance, fog.density, 0.0f);
            }
            // Each program has its own uCoverage, so what was last set in the other one says
            // nothing about this one.
            currentCoverage = -1;
        }
        // The atlas holds coverage only: drawn as white of that alpha.
        const int coverage = b.texture ? 0 : 1;
        if (coverage != currentCoverage) {
            program->Set("uCoverage", coverage);
            currentCoverage = coverage;
        }
        BindTexture(GL_TEXTURE_2D, b.texture ? textures_.Get(b.texture) : atlasTexture_);
        if (b.opaque) {
            Disable(GL_BLEND);
            DepthMask(GL_TRUE);
        } else {
            Enable(GL_BLEND);
            // Colour is mixed by source alpha, but alpha itself is added with weight one: 0.5
            // drawn over 0 leaves 0.5, where the colour factors would leave 0.25.
            BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            DepthMask(GL_FALSE);
        }
        DrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++stats_.drawCalls;
    }
    // A depth clear obeys the mask: left off by a blended last batch, it would make the next
    // pass's clear of the depth buffer do nothing.
    DepthMask(GL_TRUE);
}

namespace {
void ScissorTo(PixelRect r) {
    Scissor(r.x, r.y, r.width, r.height);
}
}  // namespace

int GlRenderer::PassSamples(size_t index) const {
    const DrawList& list = assembly_.list();
    // A pass that does not clear its colour builds on the picture below it, which is
    // single-sample, so it stays at 1 whatever the setting. With antiAliasing at 4, a perspective
    // pass with its own solid colour gets 4 and any other pass gets 1.
    const bool own = list.passes[index].clear == CameraClearFlags::SOLID_COLOR;
    return own && list.PassIsPerspective(index) && Application::antiAliasing > 1 ? Application::antiAliasing
                                                                                 : 1;
}

// Colour is cleared for a solid background only; depth also for a pass that clears depth alone,
// provided the pass uses depth. With no bit set, ClearPass returns without a GL call.
GLbitfield GlRenderer::ClearBits(size_t index) const {
    const DrawPass& pass = assembly_.list().passes[index];
    const bool depth = assembly_.list().PassUsesDepth(index);
    return (pass.clear == CameraClearFlags::SOLID_COLOR ? GL_COLOR_BUFFER_BIT : 0u) |
           (depth && pass.clear != CameraClearFlags::NOTHING ? GL_DEPTH_BUFFER_BIT : 0u);
}

void GlRenderer::ClearPass(size_t index, GLbitfield bits) {
    if (bits == 0)
        return;
    const Color& c = assembly_.list().passes[index].background;
    ClearColor(c.r, c.g, c.b, c.a);
    Clear(bits);
}

PixelRect GlRenderer::Drawn(size_t index) const {
    const DrawList& list = assembly_.list();
    const DrawPass& pass = list.passes[index];
    const PixelRect vp = assembly_.passAreas()[index];
    PixelRect drawn;
    if (!pass.effects.empty())  // they read every pixel of the picture
        drawn = vp;
    for (size_t b = pass.firstBatch; b < pass.firstBatch + pass.batchCount && drawn != vp; ++b)
        drawn = drawn.Union(list.BatchArea(index, b, vp));
    // From frame pixels to the picture's own: with the rectangle at (100, 50), a batch at (140,
    // 80) lies at (40, 30) in the picture.
    return {drawn.x - vp.x, drawn.y - vp.y, drawn.width, drawn.height};
}

PassPicture& GlRenderer::DrawPicture(size_t index, unsigned target) {
    const DrawPass& pass = assembly_.list().passes[index];
    const PixelRect vp = assembly_.passAreas()[index];
    const bool depth = assembly_.list().PassUsesDepth(index);
    if (!pictures_[index])
        pictures_[index] = std::make_unique<PassPicture>();
    PassPicture& picture = *pictures_[index];
    // A blit may resolve and move at once on desktop GL only.
    picture.Fit(vp.width, vp.height, PassSamples(index), depth, desc_.gles || !pass.effects.empty());
    const uint64_t key = assembly_.passKeys()[index].picture;
    // RedrawPass asks once per changed rectangle, so a pass touched by two in one frame comes here
    // twice with the same key, and the second time needs no drawing.
    if (picture.Holds(key))
        return picture;
    // The scissor test also cuts what a blit writes, so a box left from the rectangle being
    // redrawn would clip the copy below.
    Disable(GL_SCISSOR_TEST);
    if (pass.clear != CameraClearFlags::SOLID_COLOR) {
        // What lies below shows through: the frame holds it, drawn whole in this rectangle (a
        // changed key comes with a redraw of all of it).
        BindFramebuffer(GL_READ_FRAMEBUFFER, target);
        BindFramebuffer(GL_DRAW_FRAMEBUFFER, picture.drawTarget().id());
        BlitFramebuffer(vp.x, vp.y, vp.x + vp.width, vp.y + vp.height, 0, 0, vp.width, vp.height,
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Only where its triangles reach: a multisample clear and resolve cost a software rasteriser
    // by the pixel, and around them lies the clear colour.
    const PixelRect drawn = Drawn(index);
    BindFramebuffer(GL_FRAMEBUFFER, picture.drawTarget().id());
    Viewport(0, 0, vp.width, vp.height);
    Enable(GL_SCISSOR_TEST);
    ScissorTo(drawn);
    if (!drawn.empty()) {
        ClearPass(index, ClearBits(index));
        DrawPassGeometry(index, depth, {0, 0, vp.width, vp.height}, drawn);
    }
    picture.Resolve(key, drawn);
    ++stats_.picturesDrawn;
    return picture;
}

void GlRenderer::RedrawPass(size_t index, PixelRect area, unsigned target, double time) {
    const DrawPass& pass = assembly_.list().passes[index];
    const PixelRect vp = assembly_.passAreas()[index];
    // The cheap path: the viewport stays the pass's full rectangle so nothing moves or scales, and
    // the scissor box alone keeps the clear and the triangles inside the changed part.
    if (pass.effects.empty() && PassSamples(index) == 1) {
        Viewport(vp.x, vp.y, vp.width, vp.height);
        ScissorTo(area);
        ClearPass(index, ClearBits(index));
        DrawPassGeometry(index, assembly_.list().PassUsesDepth(index), vp, area);
        return;
    }
    PassPicture& picture = DrawPicture(index, target);
    std::vector<ImageEffect*> still, moving;
    // Order is kept within each group, but still effects run before moving ones wherever they
    // stood in the list.
    for (ImageEffect* e : pass.effects) (e->animated() ? moving : still).push_back(e);
    const GlFramebuffer* source = &picture.shown();
    if (!still.empty()) {
        if (!effects_)
            effects_ = std::make_unique<EffectRenderer>(header_);
        const uint64_t key = assembly_.passKeys()[index].still;
        const GlFramebuffer& filtered = picture.still();
        if (!picture.HoldsStill(key)) {
            // Filtered over the whole rectangle and not just the changed part, since the result is
            // kept and later rectangles or frames copy other parts of it.
            effects_->Apply(still, picture.picture(), EffectRenderer::Whole(filtered), time);
            picture.Filtered(key);
            ++stats_.stillEffectsRun;
        }
        source = &filtered;
    }
    if (moving.empty()) {
        // Kept, so a part is a copy, over the clear colour where the pass drew nothing.
        const PixelRect drawn = picture.drawn();
        // With the rectangle at (100, 50), a drawn part at (40, 30) of 20x10 lies at (140, 80) in
        // the frame. If the area is (130, 70) of 50x40, the overlap is smaller than the area, so
        // the area is cleared first and then picture pixels 40..60 by 30..40 are copied over it.
        const PixelRect copied =
            PixelRect{drawn.x + vp.x, drawn.y + vp.y, drawn.width, drawn.height}.Intersect(area);
        BindFramebuffer(GL_FRAMEBUFFER, target);
        if (copied != area) {
            ScissorTo(area);
            ClearPass(index, GL_COLOR_BUFFER_BIT);
        }
        if (!copied.empty()) {
            BindFramebuffer(GL_READ_FRAMEBUFFER, source->id());
            Disable(GL_SCISSOR_TEST);
            BlitFramebuffer(copied.x - vp.x, copied.y - vp.y, copied.x - vp.x + copied.width,
                            copied.y - vp.y + copied.height, copied.x, copied.y, copied.x + copied.width,
                            copied.y + copied.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            BindFramebuffer(GL_FRAMEBUFFER, target);
        }
    } else {
        if (!effects_)
            effects_ = std::make_unique<EffectRenderer>(header_);
        effects_->Apply(moving, *source, {target, vp, area}, time);
        ++stats_.drawCalls;
    }
    // The copy turns the test off, and the next pass may take the direct path, which sets a box
    // without enabling the test.
    Enable(GL_SCISSOR_TEST);
}

void GlRenderer::Draw(int width, int height, double time) {
    stats_ = {};
    const DrawList& list = assembly_.list();
    const std::vector<PixelRect>& passAreas = assembly_.passAreas();
    UploadAtlas();
    textures_.Sweep();
    BindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A fresh store each frame, so the driver never waits on last frame's draws.
    BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)),
               list.vertices.data(), GL_STREAM_DRAW);
    // Pictures only for the passes that are drawn offscreen now: each holds megabytes.
    pictures_.resize(list.passes.size());
    for (size_t i = 0; i < list.passes.size(); ++i) {
        stats_.multisampledPasses += PassSamples(i) > 1 ? 1 : 0;
        if (list.passes[i].effects.empty() && PassSamples(i) == 1)
            pictures_[i].reset();
    }

    PixelRect screen{0, 0, width, height};
    bool kept = false;
    unsigned target = Target(width, height, kept);
    DirtyRegion whole;
    whole.Add(screen);
    // The parts never overlap: each is drawn from its clear up, the way the whole frame would be.
    const DirtyRegion& region = kept ? assembly_.dirty() : whole;
    BindFramebuffer(GL_FRAMEBUFFER, target);
    // Black where no camera clears; a clear of the whole target is the cheap one.
    std::vector<PixelRect> cleared;
    for (size_t i = 0; i < list.passes.size(); ++i) {
        if (list.passes[i].clear == CameraClearFlags::SOLID_COLOR)
            cleared.push_back(passAreas[i]);
    }
    for (PixelRect area : region.rects()) {
        area = area.Intersect(screen);
        stats_.redrawn.push_back(area);
        // A solid-colour camera paints its own rectangle, so black is needed just when those
        // rectangles together leave a gap in the area.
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
        for (size_t i = 0; i < list.passes.size(); ++i) {
            PixelRect part = passAreas[i].Intersect(area);
            if (!part.empty())
                RedrawPass(i, part, target, time);
        }
    }
    Disable(GL_SCISSOR_TEST);
    if (target != 0)
        Present(target, width, height);
}

void GlRenderer::SetOutput(int drawableWidth, int drawableHeight, int x, int y) {
    outputWidth_ = drawableWidth;
    outputHeight_ = drawableHeight;
    outputX_ = x;
    outputY_ = y;
}

// With no output set the width is 0 and the frame goes straight to the window. In a 1920x1080
// drawable a 1280x720 frame is boxed, and so is a 1920x1080 one placed off the origin.
bool GlRenderer::Boxed(int width, int height) const {
    return outputWidth_ > 0 &&
           (width != outputWidth_ || height != outputHeight_ || outputX_ != 0 || outputY_ != 0);
}

// The frame is copied whole and at its own size, so the window need not keep its picture over the
// swap: placed at (320, 180), 1280x720 fills 320..1600 by 180..900.
void GlRenderer::Present(unsigned target, int width, int height) {
    BindFramebuffer(GL_FRAMEBUFFER, 0);
    Disable(GL_SCISSOR_TEST);
    ClearColor(0, 0, 0, 1);
    Clear(GL_COLOR_BUFFER_BIT);
    BindFramebuffer(GL_READ_FRAMEBUFFER, target);
    BlitFramebuffer(0, 0, width, height, outputX_, outputY_, outputX_ + width, outputY_ + height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
    BindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> GlRenderer::ReadPixels(int width, int height) {
    Disable(GL_SCISSOR_TEST);
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4));
    // An offscreen frame is read from its own framebuffer, without the black border, and is still
    // there after the swap.
    BindFramebuffer(GL_READ_FRAMEBUFFER, frame_ ? frame_->id() : 0);
    PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    BindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

}  // namespace engine::gl
