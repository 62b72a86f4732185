#pragma once

namespace engine::gl {

// An offscreen target: a colour texture (single-sample) or a colour renderbuffer (multisample,
// resolved by blitting), with a depth buffer when asked for.
class GlFramebuffer {
public:
    GlFramebuffer(int width, int height, int samples, bool depth);
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    unsigned id() const { return fbo_; }
    unsigned texture() const { return texture_; }  // 0 for a multisample target
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    bool hasDepth() const { return depthBuffer_ != 0; }
    bool Matches(int width, int height, int samples) const {
        return width == width_ && height == height_ && samples == samples_;
    }

private:
    unsigned fbo_ = 0;
    unsigned texture_ = 0;
    unsigned colorBuffer_ = 0;
    unsigned depthBuffer_ = 0;
    int width_;
    int height_;
    int samples_;
};

// Copies a rectangle of one framebuffer into another (0 is the window), resolving samples.
void Blit(unsigned from, unsigned to, int x, int y, int width, int height);

}  // namespace engine::gl
