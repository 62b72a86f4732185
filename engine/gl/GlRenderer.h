#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/DirtyRegion.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/FrameAssembler.h"
#include "engine/draw/PixelRect.h"
#include "engine/gl/EffectRenderer.h"
#include "engine/gl/GlFramebuffer.h"
#include "engine/gl/GlFunctions.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/PassPicture.h"
#include "engine/gl/TextureCache.h"
#include "engine/text/FontSet.h"

namespace engine::gl {

struct GlRendererDesc {
    ProcLookup lookup = nullptr;
    bool gles = false;  // "#version 300 es" shaders (phones, WebGL 2) instead of "330 core"
};

// What the last Draw did, for tests and benchmarks.
struct FrameStats {
    int drawCalls = 0;
    int picturesDrawn = 0;           // cameras drawn offscreen (for their effects or multisampling)
    int stillEffectsRun = 0;         // cameras whose still effects ran (not kept from a frame before)
    int multisampledPasses = 0;      // passes of the frame drawn multisampled
    std::vector<PixelRect> redrawn;  // the parts of the frame drawn, in frame pixels
};

// The GL backend: draws the world's cameras, renderers, canvases and image effects into the window
// (framebuffer 0), which is single-sample. Anti-aliasing (Application::antiAliasing above 1) goes
// only where it shows (DrawList::PassIsPerspective): a perspective camera that clears its own
// rectangle is drawn into a multisample target of its size, only where its triangles reach, and
// resolved into the frame; flat cameras, canvases and text are drawn straight into the frame.
//
// A frame where nothing changed draws nothing (FrameAssembler decides). When the target keeps its
// picture from one frame to the next (the offscreen target always; the window when its swaps copy
// rather than flip, which the platform finds out with ProbeWindowKeepsPicture), a frame redraws only
// the rectangles where its picture changed: a full-screen fill costs milliseconds on a software
// rasteriser.
//
// A camera with image effects is drawn offscreen and filtered into the frame in two steps: its
// still effects (bloom, blur, vignette) first, whose result is kept while the camera's picture is
// unchanged, then its moving effects (glitch, grain) straight into the frame. A glitch over a still
// menu filters the kept bloom; a dialog changing over it copies the kept picture where it changed.
// Everything here runs on the thread that owns the GL context.
//
// Usage, once a frame:
//   if (renderer.Prepare(forced)) { renderer.Draw(width, height, time); swap; }
class GlRenderer {
public:
    // `fonts` may still be loading (FontSet::Load on another thread).
    GlRenderer(const GlRendererDesc& desc, std::future<FontSet> fonts);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Builds the frame's draw list and finds what changed. False when it would show the same
    // picture as the last frame drawn (nothing changed, no effect animating) and `force` is off:
    // skip Draw and the swap. `force` redraws the whole frame.
    bool Prepare(bool force);
    // The window's drawable and where in it the frame goes (the frame is drawn offscreen and copied
    // there when it does not fill the drawable); by default the frame fills it.
    void SetOutput(int drawableWidth, int drawableHeight, int x, int y);
    // Draws the prepared frame at `time` (drives animated effects), width x height pixels.
    void Draw(int width, int height, double time);
    // Draws two frames of near-black and tells whether the window's back buffer still holds the
    // second after `swap`: then it holds each frame for the next, and frames may redraw in part.
    bool ProbeWindowKeepsPicture(const std::function<void()>& swap);
    // Compiles the program nearly every frame draws with and makes the glyph atlas's texture, ahead
    // of the first Draw (which otherwise does both).
    void PrepareFirstUse();
    // The picture drawn last, RGBA rows from the bottom.
    std::vector<uint8_t> ReadPixels(int width, int height);

    const DrawList& drawList() const { return assembly_.list(); }
    const FrameStats& stats() const { return stats_; }
    // The parts of the frame the last Prepare found changed.
    const DirtyRegion& dirty() const { return assembly_.dirty(); }

private:
    void MakeGeometryProgram();
    void UploadAtlas();
    // Draws pass `index` into `viewport`, skipping the batches that miss `area`.
    void DrawPassGeometry(size_t index, bool depth, PixelRect viewport, PixelRect area);
    // Redraws the part `area` of pass `index` in `target`.
    void RedrawPass(size_t index, PixelRect area, unsigned target, double time);
    // The samples pass `index` is drawn with; above 1 it is drawn offscreen.
    int PassSamples(size_t index) const;
    // Makes sure pass `index`'s picture holds what it draws now.
    PassPicture& DrawPicture(size_t index, unsigned target);
    // The part of pass `index`'s rectangle its picture needs, in the rectangle's pixels: all of it
    // for effects, else where its batches reach.
    PixelRect Drawn(size_t index) const;
    // What the clear of pass `index` clears, and the clear itself in the bound framebuffer.
    GLbitfield ClearBits(size_t index) const;
    void ClearPass(size_t index, GLbitfield bits);
    // The framebuffer to draw into, and whether it still holds the last frame drawn.
    unsigned Target(int width, int height, bool& kept);
    bool Boxed(int width, int height) const;
    // Copies the offscreen frame into its place in the window, black around it.
    void Present(unsigned target, int width, int height);

    GlRendererDesc desc_;
    std::string header_;
    FrameAssembler assembly_;
    // Made at their first use: each program costs a compile at its first draw.
    std::unique_ptr<GlProgram> geometry_;
    std::unique_ptr<GlProgram> fog_;
    std::unique_ptr<EffectRenderer> effects_;
    TextureCache textures_;
    unsigned atlasTexture_ = 0;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    std::unique_ptr<GlFramebuffer> frame_;  // when the frame does not fill the window
    // By pass index, for the passes drawn offscreen; a pass that needs none lets its go.
    std::vector<std::unique_ptr<PassPicture>> pictures_;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    int outputX_ = 0;
    int outputY_ = 0;
    bool windowKeepsPicture_ = false;
    bool lastDrawnOffscreen_ = false;
    FrameStats stats_;
};

}  // namespace engine::gl
