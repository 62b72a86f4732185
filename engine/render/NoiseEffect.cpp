#include "engine/render/NoiseEffect.h"

namespace engine {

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
