/*
 * Owns the framebuffers of one pass, plus a key and a flag for each of the two pictures it can
 * keep. Fit comes first, as until then there is nothing to draw into; Resolve follows the drawing,
 * and Filtered follows the filling of still(). Each Resolve drops the filtered picture's validity,
 * because that was made from the older drawing.
 */
#include "engine/gl/PassPicture.h"

namespace engine::gl {

void PassPicture::Fit(int width, int height, int samples, bool depth, bool texture) {
    const bool multisample = samples > 1;
    // A single-sample pass draws straight into picture_, so it needs one even when no texture is
    // asked for.
    texture = texture || !multisample;
    auto fits = [&](const std::unique_ptr<GlFramebuffer>& f, int n, bool wanted, bool withDepth) {
        return wanted ? f && f->Matches(width, height, n) && (f->hasDepth() || !withDepth) : !f;
    };
    if (fits(multisampled_, samples, multisample, depth) && fits(picture_, 1, texture, depth && !multisample))
        return;
    multisampled_.reset();
    picture_.reset();
    if (multisample)
        multisampled_ = std::make_unique<GlFramebuffer>(width, height, samples, depth);
    if (texture)
        picture_ = std::make_unique<GlFramebuffer>(width, height, 1, depth && !multisample);
    // still_ copies its size from shown(), so it goes with the old targets.
    still_.reset();
    pictureKept_ = false;
    stillKept_ = false;
}

void PassPicture::Resolve(uint64_t key, PixelRect drawn) {
    if (multisampled_ && picture_ && !drawn.empty())
        Blit(multisampled_->id(), picture_->id(), drawn.x, drawn.y, drawn.width, drawn.height);
    drawn_ = drawn;
    pictureKey_ = key;
    pictureKept_ = true;
    stillKept_ = false;
}

const GlFramebuffer& PassPicture::still() {
    if (!still_)
        still_ = std::make_unique<GlFramebuffer>(shown().width(), shown().height(), 1, false);
    return *still_;
}

void PassPicture::Filtered(uint64_t key) {
    stillKey_ = key;
    stillKept_ = true;
}

}  // namespace engine::gl
