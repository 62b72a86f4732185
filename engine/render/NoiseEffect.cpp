/*
 * Combines the grain and scratch clocks into one animation step, which changes when either
 * advances.
 */
#include "engine/render/NoiseEffect.h"

#include <algorithm>
#include <cmath>

namespace engine {

uint64_t NoiseEffect::AnimationStep(double time) const {
    auto step = [time](double perSecond) {
        return static_cast<uint64_t>(static_cast<int64_t>(std::floor(time * std::max(perSecond, 0.0))));
    };
    // Shift binds tighter than xor, so grain fills the upper 32 bits: at 0.5 s with scratchFps 10,
    // this is 15 << 32 ^ 5.
    return step(GRAIN_STEPS_PER_SECOND) << 32 ^ step(static_cast<double>(scratchFps));
}

void NoiseEffect::Reflect(FieldVisitor& v) {
    ImageEffect::Reflect(v);
    v("grainIntensityMin", grainIntensityMin);
    v("grainIntensityMax", grainIntensityMax);
    v("grainSize", grainSize);
    v("scratchIntensityMin", scratchIntensityMin);
    v("scratchIntensityMax", scratchIntensityMax);
    v("scratchFps", scratchFps);
    v("monochrome", monochrome);
}

}  // namespace engine
