/*
 * Runs the base class's Reflect, then hands the visitor each glow setting by name.
 */
#include "engine/render/BloomEffect.h"

namespace engine {

void BloomEffect::Reflect(FieldVisitor& v) {
    ImageEffect::Reflect(v);
    v("intensity", intensity);
    v("threshold", threshold);
    v("blurSize", blurSize);
    v("blurIterations", blurIterations);
}

}  // namespace engine
