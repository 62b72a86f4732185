#pragma once

#include <array>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/math/Vector2.h"

namespace engine {

enum class ScaleMode { CONSTANT_PIXEL_SIZE, SCALE_WITH_SCREEN_SIZE };
template <>
struct EnumNames<ScaleMode> {
    static constexpr std::array<std::string_view, 2> names{"CONSTANT_PIXEL_SIZE", "SCALE_WITH_SCREEN_SIZE"};
};

// Sets how many screen pixels one canvas unit covers on the canvas of its object. Scaling with the
// screen size keeps a layout authored for referenceResolution: match 0 follows the width, 1 the
// height, and values between blend the two logarithmically (as mainstream engines do, so a screen
// twice as wide and half as high gives 1 at 0.5).
class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::SCALE_WITH_SCREEN_SIZE;
    float scaleFactor = 1.0f;  // for CONSTANT_PIXEL_SIZE
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit for a canvas covering `pixelSize`.
    float ScaleFactorFor(Vector2 pixelSize) const;

    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
