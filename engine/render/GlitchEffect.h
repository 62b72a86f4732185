#pragma once

#include "engine/render/ImageEffect.h"

namespace engine {

// Displacement, tearing and colour flicker whose strength follows intensity.
class GlitchEffect : public ImageEffect {
public:
    float intensity = 1.0f;

    bool animated() const override { return true; }
    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
