#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/BlurEffect.h"

namespace game {

// The overlay blur of a camera, made as strong on every screen: the pass count and tap spread of
// its four-tap blur at quarter size grow with the screen's width, damped above the reference.
class ResolutionRelativeBlur : public engine::Behaviour {
public:
    int iterations = 3;
    float blurSpread = 0.6f;
    engine::Ref<engine::BlurEffect> blurShader;  // the camera's blur pass this drives
    float multiplier = 1.0f;
    float resolutionRatio = 1.0f;

    // The blur passes after the reduction, and the tap offset of pass i in quarter-size pixels.
    int Passes() const;
    float TapOffset(int pass) const;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ConfigurePass();
};

}  // namespace game
