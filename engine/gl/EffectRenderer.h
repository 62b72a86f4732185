#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/PixelRect.h"
#include "engine/gl/GlFramebuffer.h"
#include "engine/gl/GlProgram.h"

namespace engine {

class ImageEffect;

namespace gl {

// Runs a camera's image effects as full-screen shader passes over its picture. The last effect of
// a run draws straight into its output; the ones before it go through scratch targets, which are
// kept between frames. Each program is compiled at its first use, and each scratch target made
// when a run first needs it: a software rasteriser spends tens of milliseconds on each program.
class EffectRenderer {
public:
    explicit EffectRenderer(std::string_view versionHeader);

    // Where a pass draws: a framebuffer, the pixels of it that the picture fills, and the ones it
    // may change.
    struct Output {
        unsigned framebuffer;
        PixelRect place;
        PixelRect clip;
    };
    static Output Whole(const GlFramebuffer& f) {
        return {f.id(), {0, 0, f.width(), f.height()}, {0, 0, f.width(), f.height()}};
    }

    // Runs `effects` in order over `source` (single-sample, the picture's size) into `to`; with no
    // effect of a kind it knows, copies `source` there. `time` drives the moving effects: the same
    // time gives the same picture.
    void Apply(const std::vector<ImageEffect*>& effects, const GlFramebuffer& source, Output to, double time);

private:
    enum class Kind { GLITCH, BLOOM, BLUR, NOISE, VIGNETTE, UNKNOWN };
    static Kind KindOf(const ImageEffect& e);

    GlFramebuffer& Scratch(size_t slot, int width, int height);
    GlProgram& Program(std::unique_ptr<GlProgram>& slot, const char* name, const char* fragment);
    // Draws `program` over `to` reading `from`; the caller has set the uniforms.
    void Pass(GlProgram& program, const GlFramebuffer& from, Output to);
    void Run(Kind kind, const ImageEffect& e, const GlFramebuffer& from, Output to, double time);
    void Glitch(const ImageEffect& e, const GlFramebuffer& from, Output to, double time);
    void Bloom(const ImageEffect& e, const GlFramebuffer& from, Output to);
    void Blur(const ImageEffect& e, const GlFramebuffer& from, Output to);
    void Noise(const ImageEffect& e, const GlFramebuffer& from, Output to, double time);
    void Vignette(const ImageEffect& e, const GlFramebuffer& from, Output to);

    std::string header_;
    std::unique_ptr<GlProgram> copy_;
    std::unique_ptr<GlProgram> fourTap_;
    std::unique_ptr<GlProgram> bright_;
    std::unique_ptr<GlProgram> add_;
    std::unique_ptr<GlProgram> glitch_;
    std::unique_ptr<GlProgram> noise_;
    std::unique_ptr<GlProgram> vignette_;
    std::vector<std::unique_ptr<GlFramebuffer>> scratch_;
};

}  // namespace gl
}  // namespace engine
