#pragma once

#include "engine/render/ImageEffect.h"

namespace engine {

// The resolution-relative four-tap blur. The picture is first reduced to 1/downsample of its
// width and height with four taps at (±1, ±1); then each of `iterations` passes averages four
// taps at (±o, ±o) reduced-resolution pixels, o = TapOffset(pass).
class BlurEffect : public ImageEffect {
public:
    int iterations = 3;
    float blurSize = 0.6f;  // growth of the tap offset per pass
    int downsample = 4;

    float TapOffset(int pass) const { return blurSize * static_cast<float>(pass) + 0.5f; }

    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
