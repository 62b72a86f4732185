/*
 * Builds offscreen targets whose colour goes to a texture for one sample and to a multisample
 * renderbuffer above that, and copies rectangles between framebuffers. The constructor allocates,
 * attaches and then checks completeness, so an object that exists can be drawn into. A multisample
 * target has no texture to sample from; a blit into a single-sample target resolves it first.
 * Construction leaves the new framebuffer bound, so a caller must bind its own target again.
 */
#include "engine/gl/GlFramebuffer.h"

#include <stdexcept>
#include <string>

#include "engine/gl/GlFunctions.h"

namespace engine::gl {

GlFramebuffer::GlFramebuffer(int width, int height, int samples, bool depth)
    : width_(width), height_(height), samples_(samples) {
    GenFramebuffers(1, &fbo_);
    BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    if (samples > 1) {
        GenRenderbuffers(1, &colorBuffer_);
        BindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    } else {
        GenTextures(1, &texture_);
        BindTexture(GL_TEXTURE_2D, texture_);
        TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // No mipmaps are made, and GL's default minifying filter needs them: left alone, the
        // texture would be incomplete and could not be sampled.
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    if (depth) {
        GenRenderbuffers(1, &depthBuffer_);
        BindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
        // Attachments must agree on their sample count. Zero gives plain single-sample storage
        // that matches the texture, while 4 samples give 4 here as in the colour buffer.
        RenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24,
                                       width, height);
        FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
    GLenum status = CheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("OpenGL: offscreen target " + std::to_string(width) + "x" +
                                 std::to_string(height) + " with " + std::to_string(samples) +
                                 " samples is incomplete (status " + std::to_string(status) +
                                 "); lower the anti-aliasing level");
    }
}

GlFramebuffer::~GlFramebuffer() {
    DeleteFramebuffers(1, &fbo_);
    if (texture_)
        DeleteTextures(1, &texture_);
    if (colorBuffer_)
        DeleteRenderbuffers(1, &colorBuffer_);
    if (depthBuffer_)
        DeleteRenderbuffers(1, &depthBuffer_);
}

void Blit(unsigned from, unsigned to, int x, int y, int width, int height) {
    BindFramebuffer(GL_READ_FRAMEBUFFER, from);
    BindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    BlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
    // Both binding points end on the destination, so drawing can go on there.
    BindFramebuffer(GL_FRAMEBUFFER, to);
}

}  // namespace engine::gl
