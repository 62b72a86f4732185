/*
 * Filters a list of effects down to the kinds it can draw, then chains them so that each reads the
 * picture the one before it wrote. Apply sets the GL state for the whole chain and picks the
 * targets, Run hands each effect to its own method, and that method sets uniforms and ends in
 * Pass, which does the drawing. Scratch slots carry pictures between effects and within a blur, so
 * what a slot holds lasts only until the next pass into it.
 */
#include "engine/gl/EffectRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/gl/GlFunctions.h"
#include "engine/gl/Shaders.h"
#include "engine/render/BloomEffect.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/GlitchEffect.h"
#include "engine/render/NoiseEffect.h"
#include "engine/render/VignetteEffect.h"

namespace engine::gl {

namespace {
// Scratch slots: two full-size ping-pong targets, then two reduced ones for blur and bloom.
constexpr size_t FULL_A = 0, FULL_B = 1, SMALL_A = 2, SMALL_B = 3;

// A repeatable number in [0, 1) per step of an animation, kept apart from the game's Random so
// drawing never changes what the game rolls.
float StepNoise(double step, float salt) {
    // Flooring holds the value for a whole step: 3.2 and 3.9 both give the number of step 3. The
    // salt gives uses that share a step their own numbers.
    double v = std::sin(std::floor(step) * 12.9898 + static_cast<double>(salt) * 78.233) * 43758.5453;
    return static_cast<float>(v - std::floor(v));
}

float TexelX(const GlFramebuffer& f) {
    return 1.0f / static_cast<float>(f.width());
}
float TexelY(const GlFramebuffer& f) {
    return 1.0f / static_cast<float>(f.height());
}
}  // namespace

EffectRenderer::EffectRenderer(std::string_view header) : header_(header) {}

// Only the first call for a slot compiles; later ones ignore `name` and `fragment`, so a slot must
// be given the same shader everywhere. Bloom and Blur share fourTap_ this way.
GlProgram& EffectRenderer::Program(std::unique_ptr<GlProgram>& slot, const char* name, const char* fragment) {
    if (!slot)
        slot = std::make_unique<GlProgram>(name, header_, shaders::FULLSCREEN_VS, fragment);
    return *slot;
}

// A change of size replaces the slot's target, which ends references to the old one. Growing the
// vector moves only the pointers, so references to other slots stay good.
GlFramebuffer& EffectRenderer::Scratch(size_t slot, int width, int height) {
    if (scratch_.size() <= slot)
        scratch_.resize(slot + 1);
    auto& f = scratch_[slot];
    if (!f || !f->Matches(width, height, 1))
        f = std::make_unique<GlFramebuffer>(width, height, 1, false);
    return *f;
}

// The viewport scales the picture to `place`, while the scissor, which Apply enables, limits the
// pixels written to `clip`. Only texture unit 0 is bound here, so a caller's texture on unit 1
// stays in place.
void EffectRenderer::Pass(GlProgram& program, const GlFramebuffer& from, Output to) {
    BindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
    Viewport(to.place.x, to.place.y, to.place.width, to.place.height);
    Scissor(to.clip.x, to.clip.y, to.clip.width, to.clip.height);
    program.Use();
    program.Set("uSource", 0);
    ActiveTexture(GL_TEXTURE0);
    BindTexture(GL_TEXTURE_2D, from.texture());
    DrawArrays(GL_TRIANGLES, 0, 3);
}

EffectRenderer::Kind EffectRenderer::KindOf(const ImageEffect& e) {
    if (dynamic_cast<const GlitchEffect*>(&e))
        return Kind::GLITCH;
    if (dynamic_cast<const BloomEffect*>(&e))
        return Kind::BLOOM;
    if (dynamic_cast<const BlurEffect*>(&e))
        return Kind::BLUR;
    if (dynamic_cast<const NoiseEffect*>(&e))
        return Kind::NOISE;
    if (dynamic_cast<const VignetteEffect*>(&e))
        return Kind::VIGNETTE;
    return Kind::UNKNOWN;
}

void EffectRenderer::Apply(const std::vector<ImageEffect*>& effects, const GlFramebuffer& source, Output to,
                           double time) {
    Disable(GL_BLEND);
    Disable(GL_DEPTH_TEST);
    Enable(GL_SCISSOR_TEST);
    // Unknown effects go first, so that the last one left is sure to draw into `to`. The pointers
    // must not be null.
    std::vector<std::pair<Kind, const ImageEffect*>> known;
    for (const ImageEffect* e : effects) {
        if (Kind k = KindOf(*e); k != Kind::UNKNOWN)
            known.emplace_back(k, e);
    }
    if (known.empty()) {
        Pass(Program(copy_, "copy", shaders::COPY_FS), source, to);
        return;
    }
    const GlFramebuffer* current = &source;
    // Three effects go source to FULL_A, to FULL_B, to `to`, so no pass reads the target it
    // writes. These passes fill the whole target, not just the clip, as a later effect may sample
    // outside it.
    for (size_t k = 0; k + 1 < known.size(); ++k) {
        GlFramebuffer& next = Scratch(k % 2 == 0 ? FULL_A : FULL_B, source.width(), source.height());
        Run(known[k].first, *known[k].second, *current, Whole(next), time);
        current = &next;
    }
    Run(known.back().first, *known.back().second, *current, to, time);
}

void EffectRenderer::Run(Kind kind, const ImageEffect& e, const GlFramebuffer& from, Output to, double time) {
    switch (kind) {
        case Kind::GLITCH:
            Glitch(e, from, to, time);
            break;
        case Kind::BLOOM:
            Bloom(e, from, to);
            break;
        case Kind::BLUR:
            Blur(e, from, to);
            break;
        case Kind::NOISE:
            Noise(e, from, to, time);
            break;
        case Kind::VIGNETTE:
            Vignette(e, from, to);
            break;
        case Kind::UNKNOWN:
            break;
    }
}

// The cast relies on KindOf having matched the type, as in the other effect methods.
void EffectRenderer::Glitch(const ImageEffect& e, const GlFramebuffer& from, Output to, double time) {
    const auto& g = static_cast<const GlitchEffect&>(e);
    GlProgram& glitch = Program(glitch_, "glitch", shaders::GLITCH_FS);
    glitch.Use();
    glitch.Set("uIntensity", g.intensity);
    glitch.Set("uSeed", StepNoise(time * GlitchEffect::STEPS_PER_SECOND, 1.0f) * 100.0f);
    Pass(glitch, from, to);
}

void EffectRenderer::Bloom(const ImageEffect& e, const GlFramebuffer& from, Output to) {
    const auto& b = static_cast<const BloomEffect&>(e);
    // A quarter of each side, 1920x1080 giving 480x270, and at least one pixel for tiny pictures.
    int sw = std::max(1, from.width() / 4);
    int sh = std::max(1, from.height() / 4);
    GlFramebuffer* a = &Scratch(SMALL_A, sw, sh);
    GlFramebuffer* c = &Scratch(SMALL_B, sw, sh);
    GlProgram& fourTap = Program(fourTap_, "four-tap blur", shaders::FOUR_TAP_FS);
    GlProgram& bright = Program(bright_, "bloom threshold", shaders::BRIGHT_FS);
    bright.Use();
    bright.Set("uTexel", TexelX(from), TexelY(from));
    bright.Set("uThreshold", b.threshold);
    Pass(bright, from, Whole(*a));
    for (int i = 0; i < b.blurIterations; ++i) {
        fourTap.Use();
        fourTap.Set("uTexel", TexelX(*a), TexelY(*a));
        // The taps widen each round: a blurSize of 0.5 gives 1, 1.5, 2.
        fourTap.Set("uOffset", b.blurSize * static_cast<float>(i) + 1.0f);
        Pass(fourTap, *a, Whole(*c));
        // After the swap `a` holds the newest result, so it is the one to read even after no
        // rounds.
        std::swap(a, c);
    }
    GlProgram& add = Program(add_, "bloom add", shaders::ADD_FS);
    add.Use();
    add.Set("uGlow", 1);
    add.Set("uIntensity", b.intensity);
    // Bound before Pass, which then puts the unblurred picture on unit 0 beside it.
    ActiveTexture(GL_TEXTURE1);
    BindTexture(GL_TEXTURE_2D, a->texture());
    Pass(add, from, to);
}

void EffectRenderer::Blur(const ImageEffect& e, const GlFramebuffer& from, Output to) {
    const auto& b = static_cast<const BlurEffect&>(e);
    // Zero or a negative downsample counts as 1, which blurs at full size.
    int ds = std::max(1, b.downsample);
    GlFramebuffer* a = &Scratch(SMALL_A, std::max(1, from.width() / ds), std::max(1, from.height() / ds));
    GlFramebuffer* c = &Scratch(SMALL_B, a->width(), a->height());
    GlProgram& fourTap = Program(fourTap_, "four-tap blur", shaders::FOUR_TAP_FS);
    fourTap.Use();
    // The first pass shrinks the picture, so its texel is the source's; the rounds below read the
    // small target and set their own.
    fourTap.Set("uTexel", TexelX(from), TexelY(from));
    fourTap.Set("uOffset", 1.0f);
    Pass(fourTap, from, Whole(*a));
    for (int pass = 0; pass < b.iterations; ++pass) {
        fourTap.Use();
        fourTap.Set("uTexel", TexelX(*a), TexelY(*a));
        fourTap.Set("uOffset", b.TapOffset(pass));
        Pass(fourTap, *a, Whole(*c));
        std::swap(a, c);
    }
    // Stretches the small result over the output's place; with no iterations this is just the
    // shrunken picture.
    Pass(Program(copy_, "copy", shaders::COPY_FS), *a, to);
}

void EffectRenderer::Noise(const ImageEffect& e, const GlFramebuffer& from, Output to, double time) {
    const auto& n = static_cast<const NoiseEffect&>(e);
    double frame = time * NoiseEffect::GRAIN_STEPS_PER_SECOND;
    // Scratches step at their own rate, apart from the grain. A negative rate counts as zero,
    // which holds them at step 0.
    double scratchStep = time * static_cast<double>(std::max(n.scratchFps, 0.0f));
    // Picks a point between the limits: 0.1 and 0.3 with a noise of 0.5 give 0.2.
    float grain = n.grainIntensityMin + (n.grainIntensityMax - n.grainIntensityMin) * StepNoise(frame, 2.0f);
    float scratch = n.scratchIntensityMin +
                    (n.scratchIntensityMax - n.scratchIntensityMin) * StepNoise(scratchStep, 3.0f);
    GlProgram& noise = Program(noise_, "noise", shaders::NOISE_FS);
    noise.Use();
    noise.Set("uSize", static_cast<float>(from.width()), static_cast<float>(from.height()));
    noise.Set("uGrainIntensity", grain);
    noise.Set("uGrainSize", n.grainSize);
    noise.Set("uScratchIntensity", scratch);
    noise.Set("uSeed", StepNoise(frame, 4.0f) * 100.0f);
    noise.Set("uScratchSeed", StepNoise(scratchStep, 5.0f) * 100.0f);
    noise.Set("uMonochrome", n.monochrome ? 1 : 0);
    Pass(noise, from, to);
}

void EffectRenderer::Vignette(const ImageEffect& e, const GlFramebuffer& from, Output to) {
    const auto& v = static_cast<const VignetteEffect&>(e);
    GlProgram& vignette = Program(vignette_, "vignette", shaders::VIGNETTE_FS);
    vignette.Use();
    // One source pixel in texture coordinates, so offsets built from it follow the picture's size.
    vignette.Set("uTexel", TexelX(from), TexelY(from));
    vignette.Set("uIntensity", v.intensity);
    vignette.Set("uBlur", v.blur);
    vignette.Set("uBlurSpread", v.blurSpread);
    vignette.Set("uAberration", v.chromaticAberration);
    Pass(vignette, from, to);
}

}  // namespace engine::gl
