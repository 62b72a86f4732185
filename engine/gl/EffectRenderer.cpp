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

EffectRenderer::EffectRenderer(std::string_view header)
    : copy_("copy", header, shaders::FULLSCREEN_VS, shaders::COPY_FS),
      fourTap_("four-tap blur", header, shaders::FULLSCREEN_VS, shaders::FOUR_TAP_FS),
      bright_("bloom threshold", header, shaders::FULLSCREEN_VS, shaders::BRIGHT_FS),
      add_("bloom add", header, shaders::FULLSCREEN_VS, shaders::ADD_FS),
      glitch_("glitch", header, shaders::FULLSCREEN_VS, shaders::GLITCH_FS),
      noise_("noise", header, shaders::FULLSCREEN_VS, shaders::NOISE_FS),
      vignette_("vignette", header, shaders::FULLSCREEN_VS, shaders::VIGNETTE_FS) {}

GlFramebuffer& EffectRenderer::Scratch(size_t slot, int width, int height) {
    if (scratch_.size() <= slot)
        scratch_.resize(slot + 1);
    auto& f = scratch_[slot];
    if (!f || !f->Matches(width, height, 1))
        f = std::make_unique<GlFramebuffer>(width, height, 1, false);
    return *f;
}

void EffectRenderer::Pass(GlProgram& program, const GlFramebuffer& from, Output to) {
    BindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
    Viewport(to.x, to.y, to.width, to.height);
    program.Use();
    program.Set("uSource", 0);
    ActiveTexture(GL_TEXTURE0);
    BindTexture(GL_TEXTURE_2D, from.texture());
    DrawArrays(GL_TRIANGLES, 0, 3);
}

void EffectRenderer::Apply(const std::vector<ImageEffect*>& effects, const GlFramebuffer& source,
                           unsigned target, bool multisampled, Rect viewport, double time) {
    Disable(GL_BLEND);
    Disable(GL_DEPTH_TEST);
    Disable(GL_SCISSOR_TEST);
    int w = source.width();
    int h = source.height();
    Scratch(FULL_A, w, h);
    Scratch(FULL_B, w, h);
    const Output result{target, static_cast<int>(viewport.x), static_cast<int>(viewport.y), w, h};
    const GlFramebuffer* current = &source;
    // Only a single-sample target shades each pixel once at its centre, as a scratch target does:
    // into a multisample one an effect that floors its coordinates (grain cells, glitch bands)
    // would mix two cells along their edges.
    const bool straight = !multisampled;
    bool drawn = false;
    for (size_t k = 0; k < effects.size(); ++k) {
        if (straight && k + 1 == effects.size()) {
            drawn = Run(*effects[k], *current, result, time);
            break;
        }
        GlFramebuffer& to = current == scratch_[FULL_A].get() ? *scratch_[FULL_B] : *scratch_[FULL_A];
        if (Run(*effects[k], *current, Whole(to), time))
            current = &to;
    }
    if (!drawn)
        Pass(copy_, *current, result);
}

bool EffectRenderer::Run(const ImageEffect& e, const GlFramebuffer& from, Output to, double time) {
    if (dynamic_cast<const GlitchEffect*>(&e))
        Glitch(e, from, to, time);
    else if (dynamic_cast<const BloomEffect*>(&e))
        Bloom(e, from, to);
    else if (dynamic_cast<const BlurEffect*>(&e))
        Blur(e, from, to);
    else if (dynamic_cast<const NoiseEffect*>(&e))
        Noise(e, from, to, time);
    else if (dynamic_cast<const VignetteEffect*>(&e))
        Vignette(e, from, to);
    else
        return false;
    return true;
}

void EffectRenderer::Glitch(const ImageEffect& e, const GlFramebuffer& from, Output to, double time) {
    const auto& g = static_cast<const GlitchEffect&>(e);
    glitch_.Use();
    glitch_.Set("uIntensity", g.intensity);
    glitch_.Set("uSeed", StepNoise(time * GlitchEffect::STEPS_PER_SECOND, 1.0f) * 100.0f);
    Pass(glitch_, from, to);
}

void EffectRenderer::Bloom(const ImageEffect& e, const GlFramebuffer& from, Output to) {
    const auto& b = static_cast<const BloomEffect&>(e);
    int sw = std::max(1, from.width() / 4);
    int sh = std::max(1, from.height() / 4);
    GlFramebuffer* a = &Scratch(SMALL_A, sw, sh);
    GlFramebuffer* c = &Scratch(SMALL_B, sw, sh);
    bright_.Use();
    bright_.Set("uTexel", TexelX(from), TexelY(from));
    bright_.Set("uThreshold", b.threshold);
    Pass(bright_, from, Whole(*a));
    for (int i = 0; i < b.blurIterations; ++i) {
        fourTap_.Use();
        fourTap_.Set("uTexel", TexelX(*a), TexelY(*a));
        fourTap_.Set("uOffset", b.blurSize * static_cast<float>(i) + 1.0f);
        Pass(fourTap_, *a, Whole(*c));
        std::swap(a, c);
    }
    add_.Use();
    add_.Set("uGlow", 1);
    add_.Set("uIntensity", b.intensity);
    ActiveTexture(GL_TEXTURE1);
    BindTexture(GL_TEXTURE_2D, a->texture());
    Pass(add_, from, to);
}

void EffectRenderer::Blur(const ImageEffect& e, const GlFramebuffer& from, Output to) {
    const auto& b = static_cast<const BlurEffect&>(e);
    int ds = std::max(1, b.downsample);
    GlFramebuffer* a = &Scratch(SMALL_A, std::max(1, from.width() / ds), std::max(1, from.height() / ds));
    GlFramebuffer* c = &Scratch(SMALL_B, a->width(), a->height());
    fourTap_.Use();
    fourTap_.Set("uTexel", TexelX(from), TexelY(from));
    fourTap_.Set("uOffset", 1.0f);
    Pass(fourTap_, from, Whole(*a));
    for (int pass = 0; pass < b.iterations; ++pass) {
        fourTap_.Use();
        fourTap_.Set("uTexel", TexelX(*a), TexelY(*a));
        fourTap_.Set("uOffset", b.TapOffset(pass));
        Pass(fourTap_, *a, Whole(*c));
        std::swap(a, c);
    }
    Pass(copy_, *a, to);
}

void EffectRenderer::Noise(const ImageEffect& e, const GlFramebuffer& from, Output to, double time) {
    const auto& n = static_cast<const NoiseEffect&>(e);
    double frame = time * NoiseEffect::GRAIN_STEPS_PER_SECOND;
    double scratchStep = time * static_cast<double>(std::max(n.scratchFps, 0.0f));
    float grain = n.grainIntensityMin + (n.grainIntensityMax - n.grainIntensityMin) * StepNoise(frame, 2.0f);
    float scratch = n.scratchIntensityMin +
                    (n.scratchIntensityMax - n.scratchIntensityMin) * StepNoise(scratchStep, 3.0f);
    noise_.Use();
    noise_.Set("uSize", static_cast<float>(from.width()), static_cast<float>(from.height()));
    noise_.Set("uGrainIntensity", grain);
    noise_.Set("uGrainSize", n.grainSize);
    noise_.Set("uScratchIntensity", scratch);
    noise_.Set("uSeed", StepNoise(frame, 4.0f) * 100.0f);
    noise_.Set("uScratchSeed", StepNoise(scratchStep, 5.0f) * 100.0f);
    noise_.Set("uMonochrome", n.monochrome ? 1 : 0);
    Pass(noise_, from, to);
}

void EffectRenderer::Vignette(const ImageEffect& e, const GlFramebuffer& from, Output to) {
    const auto& v = static_cast<const VignetteEffect&>(e);
    vignette_.Use();
    vignette_.Set("uTexel", TexelX(from), TexelY(from));
    vignette_.Set("uIntensity", v.intensity);
    vignette_.Set("uBlur", v.blur);
    vignette_.Set("uBlurSpread", v.blurSpread);
    vignette_.Set("uAberration", v.chromaticAberration);
    Pass(vignette_, from, to);
}

}  // namespace engine::gl
