#pragma once

#include "engine/draw/DrawList.h"
#include "engine/render/RenderList.h"
#include "engine/text/GlyphCache.h"

namespace engine {

class Canvas;
class Image;
class Text;

// Turns the world's cameras, renderers and canvases into a DrawList: one pass per enabled camera
// (its renderers in list order, then the camera-space canvases that face it), then one overlay pass
// with the overlay canvases. Canvases draw their graphics in hierarchy order, each over the last.
class FrameBuilder {
public:
    explicit FrameBuilder(GlyphCache& glyphs) : glyphs_(glyphs) {}

    void Build(DrawList& out);
    // Lays a text's glyphs into its rect (exposed for tests of wrapping and alignment).
    void AddText(DrawList& out, const Text& text);

private:
    void AddItem(DrawList& out, const RenderItem& item, const Camera& camera);
    void AddCanvas(DrawList& out, Canvas& canvas);
    void AddImage(DrawList& out, const Image& image);

    GlyphCache& glyphs_;
};

}  // namespace engine
