#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/gl/GlFramebuffer.h"
#include "engine/gl/GlProgram.h"

namespace engine {

class ImageEffect;

namespace gl {

// Runs a camera's image effects as full-screen shader passes over its picture, and puts the result
// into the camera's pixel rectangle of the target; into a single-sample target the last effect
// draws straight there (a copy costs a full-screen pass). Reduced-resolution and ping-pong targets
// are kept between frames.
class EffectRenderer {
public:
    explicit EffectRenderer(std::string_view versionHeader);

    // `source` holds the camera's picture (single-sample). `time` drives the animated effects;
    // the same time gives the same picture.
    void Apply(const std::vector<ImageEffect*>& effects, const GlFramebuffer& source, unsigned target,
               bool multisampled, Rect viewport, double time);

private:
    // Where a pass draws: a framebuffer and the pixels of it that the picture fills.
    struct Output {
        unsigned framebuffer;
        int x, y, width, height;
    };
    static Output Whole(const GlFramebuffer& f) { return {f.id(), 0, 0, f.width(), f.height()}; }

    GlFramebuffer& Scratch(size_t slot, int width, int height);
    // Draws `program` over `to` reading `from`; the caller has set the uniforms.
    void Pass(GlProgram& program, const GlFramebuffer& from, Output to);
    // One effect from `from` into `to`; false for a kind this renderer does not know (nothing drawn).
    bool Run(const ImageEffect& e, const GlFramebuffer& from, Output to, double time);
    void Glitch(const ImageEffect& e, const GlFramebuffer& from, Output to, double time);
    void Bloom(const ImageEffect& e, const GlFramebuffer& from, Output to);
    void Blur(const ImageEffect& e, const GlFramebuffer& from, Output to);
    void Noise(const ImageEffect& e, const GlFramebuffer& from, Output to, double time);
    void Vignette(const ImageEffect& e, const GlFramebuffer& from, Output to);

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
