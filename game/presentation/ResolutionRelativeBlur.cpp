/*
 * Drives a blur pass from the screen's width. Start derives the damped ratio, and ConfigurePass
 * turns it into a pass count and a step, again in each LateUpdate.
 */
#include "game/presentation/ResolutionRelativeBlur.h"

#include "engine/core/GameObject.h"
#include "game/common/ReferenceScreen.h"

namespace game {

namespace {
constexpr int QUARTER = 4;
}

int ResolutionRelativeBlur::Passes() const {
    // Truncated, not rounded: 3 iterations at ratio 1.25 and multiplier 1 give 3.75, so 3 passes.
    return static_cast<int>((1.0f - multiplier) * static_cast<float>(iterations) +
                            multiplier * resolutionRatio * static_cast<float>(iterations));
}

float ResolutionRelativeBlur::TapOffset(int pass) const {
    auto i = static_cast<float>(pass);
    return blurSpread * i * (1.0f - multiplier) + multiplier * blurSpread * i * resolutionRatio + 0.5f;
}

void ResolutionRelativeBlur::Start() {
    if (!blurShader) {
        SetEnabled(false);
        return;
    }
    float sx = ScreenRatios::Current().sx;
    // Above the reference only half the excess counts: sx 1.5 gives 1.25, while 0.8 stays 0.8.
    resolutionRatio = sx > 1.0f ? (sx + 1.0f) / 2.0f : sx;
    ConfigurePass();
}

void ResolutionRelativeBlur::LateUpdate() {
    if (blurShader)
        ConfigurePass();  // before the frame is drawn: fields changed since count at once
}

void ResolutionRelativeBlur::ConfigurePass() {
    // The pass's offsets grow by the same step per pass as TapOffset: blurSize * i + 0.5.
    blurShader->downsample = QUARTER;
    blurShader->iterations = Passes();
    // The subtraction cancels the constant 0.5, leaving the step: 0.6 * 1.25 = 0.75.
    blurShader->blurSize = TapOffset(1) - TapOffset(0);
}

void ResolutionRelativeBlur::OnDisable() {
    if (blurShader)
        blurShader->SetEnabled(false);
}

void ResolutionRelativeBlur::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("iterations", iterations);
    v("blurSpread", blurSpread);
    v("blurShader", blurShader);
    v("multiplier", multiplier);
    v("resolutionRatio", resolutionRatio);
}

}  // namespace game
