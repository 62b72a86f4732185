/*
 * Passes the vignette's four settings to a field visitor after those of the base class.
 */
#include "engine/render/VignetteEffect.h"

namespace engine {

void VignetteEffect::Reflect(FieldVisitor& v) {
    ImageEffect::Reflect(v);
    v("intensity", intensity);
    v("blur", blur);
    v("blurSpread", blurSpread);
    v("chromaticAberration", chromaticAberration);
}

}  // namespace engine
