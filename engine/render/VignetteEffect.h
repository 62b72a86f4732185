#pragma once

#include "engine/render/ImageEffect.h"

namespace engine {

// Darkened corners, a blur towards the edges and colour fringes (chromatic aberration) that grow
// away from the centre.
class VignetteEffect : public ImageEffect {
public:
    float intensity = 0.375f;          // darkening of the corners
    float blur = 0.1f;                 // how much the edges blur
    float blurSpread = 0.75f;          // tap spread of that blur
    float chromaticAberration = 0.2f;  // colour channel offset at the edges, in pixels

    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
