/*
 * Computes the pixels per canvas unit that a root Canvas asks for during layout and point
 * conversion, either as a fixed number or from the ratio of the screen to a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 pixelSize) const {
    if (uiScaleMode == ScaleMode::CONSTANT_PIXEL_SIZE)
        return scaleFactor;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        throw std::invalid_argument("CanvasScaler " + DebugName() + ": reference resolution " +
                                    std::to_string(referenceResolution.x) + " x " +
                                    std::to_string(referenceResolution.y) + " must be positive");
    }
    if (pixelSize.x <= 0.0f || pixelSize.y <= 0.0f)
        return 1.0f;  // a minimised window: nothing to fit
    float logWidth = std::log2(pixelSize.x / referenceResolution.x);
    float logHeight = std::log2(pixelSize.y / referenceResolution.y);
    // Blending exponents multiplies the ratios instead of averaging them: 2160 x 1920 against 1080
    // x 1920 gives logs 1 and 0, so match 0.5 yields 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

void CanvasScaler::Reflect(FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("uiScaleMode", uiScaleMode);
    v("scaleFactor", scaleFactor);
    v("referenceResolution", referenceResolution);
    v("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace engine
