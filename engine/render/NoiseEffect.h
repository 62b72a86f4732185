#pragma once

#include "engine/render/ImageEffect.h"

namespace engine {

// Film grain and scratches. Each frame draws a grain intensity between the minimum and maximum
// and, scratchFps times a second, new scratches of an intensity between theirs.
class NoiseEffect : public ImageEffect {
public:
    float grainIntensityMin = 0.1f;
    float grainIntensityMax = 0.2f;
    float grainSize = 2.0f;  // pixels per grain cell
    float scratchIntensityMin = 0.05f;
    float scratchIntensityMax = 0.25f;
    float scratchFps = 10.0f;
    bool monochrome = true;

    static constexpr double GRAIN_STEPS_PER_SECOND = 30.0;

    bool animated() const override { return true; }
    uint64_t AnimationStep(double time) const override;
    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
