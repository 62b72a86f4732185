/*
 * Numbers the effect's animation steps from the clock: 0.12 s times 20 is 2.4, so step 2.
 */
#include "engine/render/GlitchEffect.h"

#include <cmath>

namespace engine {

uint64_t GlitchEffect::AnimationStep(double time) const {
    return static_cast<uint64_t>(static_cast<int64_t>(std::floor(time * STEPS_PER_SECOND)));
}

void GlitchEffect::Reflect(FieldVisitor& v) {
    ImageEffect::Reflect(v);
    v("intensity", intensity);
}

}  // namespace engine
