/*
 * Holds one scene-wide fog value and works out how much of a surface shows through it. Reading,
 * setting and resetting all go through the same function-local static, built on first use.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SetAndTouch.h"

namespace engine {

namespace {
Fog& current() {
    static Fog fog;
    return fog;
}
}  // namespace

float Fog::Visibility(float distance) const {
    switch (mode) {
        case FogMode::LINEAR:
            // An empty or reversed range becomes a hard edge at startDistance, which also avoids a
            // division by zero.
            if (endDistance <= startDistance)
                return distance < startDistance ? 1.0f : 0.0f;
            // With a range of 0 to 300, a surface at 75 gives 225 / 300 = 0.75.
            return std::clamp((endDistance - distance) / (endDistance - startDistance), 0.0f, 1.0f);
        case FogMode::EXPONENTIAL:
            return std::exp(-density * std::max(distance, 0.0f));
        case FogMode::EXPONENTIAL_SQUARED: {
            float d = density * std::max(distance, 0.0f);
            return std::exp(-d * d);
        }
    }
    return 1.0f;
}

void Fog::Reflect(FieldVisitor& v) {
    v("enabled", enabled);
    v("color", color);
    v("mode", mode);
    v("startDistance", startDistance);
    v("endDistance", endDistance);
    v("density", density);
}

const Fog& RenderSettings::fog() {
    return current();
}

void RenderSettings::SetFog(const Fog& fog) {
    SetAndTouch(current(), fog);
}

void RenderSettings::Reset() {
    SetFog(Fog{});
}

}  // namespace engine
