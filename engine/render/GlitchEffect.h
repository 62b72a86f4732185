#pragma once

#include "engine/render/ImageEffect.h"

namespace engine {

// Displacement, tearing and colour flicker whose strength follows intensity.
class GlitchEffect : public ImageEffect {
public:
    static constexpr double STEPS_PER_SECOND = 20.0;  // new tears and flicker

    float intensity = 1.0f;

    bool animated() const override { return true; }
    uint64_t AnimationStep(double time) const override;
    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
