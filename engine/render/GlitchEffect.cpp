#include "engine/render/GlitchEffect.h"

namespace engine {

void GlitchEffect::Reflect(FieldVisitor& v) {
    ImageEffect::Reflect(v);
    v("intensity", intensity);
}

}  // namespace engine
