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
    if (!atlasTexture_)
        atlasTexture_ = UploadTexture(GlyphAtlas::SIZE, GlyphAtlas::SIZE, nullptr, FilterMode::BILINEAR);
    GlyphAtlas::RowRange rows = atlas.TakeChangedRows();
    if (rows.end <= rows.begin)
        return;
    // Only the rows that changed: the whole atlas is 4 MB, a new glyph a few kilobytes.
    BindTexture(GL_TEXTURE_2D, atlasTexture_);
    PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    TexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.begin, GlyphAtlas::SIZE, rows.end - rows.begin, GL_RGBA,
                  GL_UNSIGNED_BYTE,
                  atlas.pixels().data() + static_cast<size_t>(rows.begin) * GlyphAtlas::SIZE * 4);
}

unsigned GlRenderer::Target(int width, int height, bool& kept) {
    int want = Application::antiAliasing > 1 ? Application::antiAliasing : 1;
    int have = desc_.windowSamples > 1 ? desc_.windowSamples : 1;
    // A multisample window takes no blit from another sample count: it keeps its own. A frame that
    // does not fill the window is drawn offscreen and copied into its box.
    bool offscreen = (want != have && have == 1) || Boxed(width, height);
    // A depth buffer only once a pass draws meshes: at four samples it holds megabytes.
    bool depth = false;
    for (size_t i = 0; i < assembly_.list().passes.size(); ++i)
        depth = depth || assembly_.list().PassUsesDepth(i);
    bool fits = frame_ && frame_->Matches(width, height, want) && (frame_->hasDepth() || !depth);
    kept = offscreen == lastDrawnOffscreen_ && (offscreen ? fits : windowKeepsPicture_);
    lastDrawnOffscreen_ = offscreen;
    if (!offscreen) {
        frame_.reset();
        return 0;
    }
    if (!fits)
        frame_ = std::make_unique<GlFramebuffer>(width, height, want, depth);
    return frame_->id();
}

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
        }
        BindTexture(GL_TEXTURE_2D, b.texture ? textures_.Get(b.texture) : atlasTexture_);
        if (b.opaque) {
            Disable(GL_BLEND);
            DepthMask(GL_TRUE);
        } else {
            Enable(GL_BLEND);
            BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            DepthMask(GL_FALSE);
        }
        DrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++drawCalls_;
    }
    DepthMask(GL_TRUE);
}

namespace {
void ScissorTo(PixelRect r) {
    Scissor(r.x, r.y, r.width, r.height);
}
}  // namespace

void GlRenderer::RedrawPass(size_t index, PixelRect area, double time) {
    const DrawPass& pass = assembly_.list().passes[index];
    PixelRect vp = assembly_.passAreas()[index];
    bool depth = assembly_.list().PassUsesDepth(index);
    GLbitfield clearBits = (pass.clear == CameraClearFlags::SOLID_COLOR ? GL_COLOR_BUFFER_BIT : 0u) |
                           (depth && pass.clear != CameraClearFlags::NOTHING ? GL_DEPTH_BUFFER_BIT : 0u);
    auto clear = [&] {
        if (clearBits == 0)
            return;
        ClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
        Clear(clearBits);
    };
    if (pass.effects.empty()) {
        Viewport(vp.x, vp.y, vp.width, vp.height);
        ScissorTo(area);
        clear();
        DrawPassGeometry(index, depth, vp, area);
        return;
    }
    // Effects read the whole camera picture: draw it offscreen, then filter it into the frame.
    int samples = frame_ ? frame_->samples() : std::max(desc_.windowSamples, 1);
    unsigned target = frame_ ? frame_->id() : 0;
    if (!cameraTarget_ || !cameraTarget_->Matches(vp.width, vp.height, samples)) {
        cameraTarget_ = std::make_unique<GlFramebuffer>(vp.width, vp.height, samples, true);
        cameraPictureKept_ = false;
    }
    Disable(GL_SCISSOR_TEST);
    if (samples > 1 && (!cameraResolve_ || !cameraResolve_->Matches(vp.width, vp.height, 1))) {
        cameraResolve_ = std::make_unique<GlFramebuffer>(vp.width, vp.height, 1, false);
        cameraPictureKept_ = false;
    }
    const GlFramebuffer* picture = samples > 1 ? cameraResolve_.get() : cameraTarget_.get();
    // A camera that clears draws the same picture from the same list: while only its effects move
    // (a glitch over a still menu) the picture of the frame before is filtered again.
    const bool own = pass.clear == CameraClearFlags::SOLID_COLOR;
    const uint64_t hash = assembly_.passContentHashes()[index];
    if (!own || !cameraPictureKept_ || hash != cameraPictureHash_) {
        if (!own) {  // the effect works on what is below too
            BindFramebuffer(GL_READ_FRAMEBUFFER, target);
            BindFramebuffer(GL_DRAW_FRAMEBUFFER, cameraTarget_->id());
            BlitFramebuffer(vp.x, vp.y, vp.x + vp.width, vp.y + vp.height, 0, 0, vp.width, vp.height,
                            GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        BindFramebuffer(GL_FRAMEBUFFER, cameraTarget_->id());
        Viewport(0, 0, vp.width, vp.height);
        clear();
        PixelRect whole{0, 0, vp.width, vp.height};
        DrawPassGeometry(index, depth, whole, whole);
        if (samples > 1)
            Blit(cameraTarget_->id(), cameraResolve_->id(), 0, 0, vp.width, vp.height);
        cameraPictureKept_ = own;
        cameraPictureHash_ = hash;
    }
    if (!effects_)
        effects_ = std::make_unique<EffectRenderer>(header_);
    effects_->Apply(pass.effects, *picture, target, samples > 1,
                    {static_cast<float>(vp.x), static_cast<float>(vp.y), static_cast<float>(vp.width),
                     static_cast<float>(vp.height)},
                    time);
    Enable(GL_SCISSOR_TEST);
    ++drawCalls_;
}

void GlRenderer::Draw(int width, int height, double time) {
    drawCalls_ = 0;
    const DrawList& list = assembly_.list();
    const std::vector<PixelRect>& passAreas = assembly_.passAreas();
    UploadAtlas();
    textures_.Sweep();
    BindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A fresh store each frame, so the driver never waits on last frame's draws.
    BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)),
               list.vertices.data(), GL_STREAM_DRAW);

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
                RedrawPass(i, part, time);
        }
    }
    Disable(GL_SCISSOR_TEST);
    if (target != 0) {
        // A window that keeps its picture between swaps takes only what changed: a whole
        // multisample resolve each frame costs a software rasteriser more than the drawing.
        Present(target, width, height, kept && windowKeepsPicture_ ? region : whole);
    }
}

void GlRenderer::SetOutput(int drawableWidth, int drawableHeight, int x, int y) {
    outputWidth_ = drawableWidth;
    outputHeight_ = drawableHeight;
    outputX_ = x;
    outputY_ = y;
}

bool GlRenderer::Boxed(int width, int height) const {
    return outputWidth_ > 0 &&
           (width != outputWidth_ || height != outputHeight_ || outputX_ != 0 || outputY_ != 0);
}

void GlRenderer::Present(unsigned target, int width, int height, const DirtyRegion& shown) {
    if (!Boxed(width, height)) {
        for (const PixelRect& r : shown.rects()) Blit(target, 0, r.x, r.y, r.width, r.height);
        return;
    }
    unsigned from = target;
    if (frame_ && frame_->samples() > 1) {  // a multisample copy may not move
        if (!resolve_ || !resolve_->Matches(width, height, 1))
            resolve_ = std::make_unique<GlFramebuffer>(width, height, 1, false);
        Blit(target, resolve_->id(), 0, 0, width, height);
        from = resolve_->id();
    }
    BindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearColor(0, 0, 0, 1);
    Clear(GL_COLOR_BUFFER_BIT);
    BindFramebuffer(GL_READ_FRAMEBUFFER, from);
    BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    BlitFramebuffer(0, 0, width, height, outputX_, outputY_, outputX_ + width, outputY_ + height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
    BindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> GlRenderer::ReadPixels(int width, int height) {
    if (!readBack_ || !readBack_->Matches(width, height, 1))
        readBack_ = std::make_unique<GlFramebuffer>(width, height, 1, false);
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
