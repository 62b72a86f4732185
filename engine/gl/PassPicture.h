#pragma once

#include <cstdint>
#include <memory>

#include "engine/draw/PixelRect.h"
#include "engine/gl/GlFramebuffer.h"

namespace engine::gl {

// One camera's picture kept offscreen from frame to frame, for passes that are not drawn straight
// into the frame: a pass with image effects (they read its whole picture) or a multisampled one
// (it is resolved first). Each picture is kept with the key it was made for
// (FrameAssembler::PassKeys): while the key holds, a frame that redraws part of the screen copies
// or filters what is kept instead of drawing the camera again.
class PassPicture {
public:
    // Makes the targets for a `width` x `height` pass drawn with `samples` (1: single-sample), or
    // keeps the ones there are; targets made anew hold nothing. A multisampled pass is resolved
    // into a texture when `texture` is set (effects read one; OpenGL ES resolves only in place);
    // otherwise its copies into the frame resolve it as they go.
    void Fit(int width, int height, int samples, bool depth, bool texture);

    // Where the pass draws; `Resolve` then keeps the part `drawn` (in the picture's pixels) that
    // holds its drawing. The rest shows the pass's clear colour.
    const GlFramebuffer& drawTarget() const { return multisampled_ ? *multisampled_ : *picture_; }
    void Resolve(uint64_t key, PixelRect drawn);
    // What a copy into the frame reads, and the single-sample picture (with `texture`).
    const GlFramebuffer& shown() const { return picture_ ? *picture_ : *multisampled_; }
    const GlFramebuffer& picture() const { return *picture_; }
    PixelRect drawn() const { return drawn_; }
    bool Holds(uint64_t key) const { return pictureKept_ && pictureKey_ == key; }

    // The picture after the pass's still effects, made at its first use.
    const GlFramebuffer& still();
    void Filtered(uint64_t key);
    bool HoldsStill(uint64_t key) const { return stillKept_ && stillKey_ == key; }

private:
    std::unique_ptr<GlFramebuffer> multisampled_;
    std::unique_ptr<GlFramebuffer> picture_;
    std::unique_ptr<GlFramebuffer> still_;
    bool pictureKept_ = false;
    bool stillKept_ = false;
    uint64_t pictureKey_ = 0;
    uint64_t stillKey_ = 0;
    PixelRect drawn_;
};

}  // namespace engine::gl
