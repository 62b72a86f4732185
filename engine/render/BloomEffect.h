#pragma once

#include "engine/render/ImageEffect.h"

namespace engine {

// A glow around the pixels brighter than threshold: the bright part is blurred at a reduced
// resolution and added back scaled by intensity.
class BloomEffect : public ImageEffect {
public:
    float intensity = 0.75f;
    float threshold = 0.25f;
    float blurSize = 1.0f;  // tap spread of the glow's blur, in reduced-resolution pixels
    int blurIterations = 1;

    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
