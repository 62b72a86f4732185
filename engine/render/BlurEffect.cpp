/*
 * Runs the base class's Reflect, then names each blur setting for the visitor.
 */
#include "engine/render/BlurEffect.h"

namespace engine {

void BlurEffect::Reflect(FieldVisitor& v) {
    ImageEffect::Reflect(v);
    v("iterations", iterations);
    v("blurSize", blurSize);
    v("downsample", downsample);
}

}  // namespace engine
