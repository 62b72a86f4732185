#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/render/gl/GlFramebuffer.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

class ImageEffect;

namespace gl {

// Runs a camera's image effects as full-screen shader passes over its picture, then puts the
// result into the camera's pixel rectangle of the target. Reduced-resolution and ping-pong targets
// are kept between frames.
class EffectRenderer {
public:
    explicit EffectRenderer(std::string_view versionHeader);

    // `source` holds the camera's picture (single-sample). `time` drives the animated effects;
    // the same time gives the same picture.
    void Apply(const std::vector<ImageEffect*>& effects, const GlFramebuffer& source, unsigned target,
               Rect viewport, double time);

private:
    GlFramebuffer& Scratch(size_t slot, int width, int height);
    // Draws `program` over `to` (its whole area) reading `from`; the caller has set the uniforms.
    void Pass(GlProgram& program, const GlFramebuffer& from, const GlFramebuffer& to);
    const GlFramebuffer& Glitch(const ImageEffect& e, const GlFramebuffer& from, GlFramebuffer& to,
                                double time);
    const GlFramebuffer& Bloom(const ImageEffect& e, const GlFramebuffer& from, GlFramebuffer& to);
    const GlFramebuffer& Blur(const ImageEffect& e, const GlFramebuffer& from, GlFramebuffer& to);
    const GlFramebuffer& Noise(const ImageEffect& e, const GlFramebuffer& from, GlFramebuffer& to,
                               double time);
    const GlFramebuffer& Vignette(const ImageEffect& e, const GlFramebuffer& from, GlFramebuffer& to);

    GlProgram copy_;
    GlProgram fourTap_;
    GlProgram bright_;
    GlProgram add_;
    GlProgram glitch_;
    GlProgram noise_;
    GlProgram vignette_;
    std::vector<std::unique_ptr<GlFramebuffer>> scratch_;
};

}  // namespace gl
}  // namespace engine
