#pragma once

namespace game {

// The real screen against the 1080 x 1920 reference the UI is authored for.
struct ScreenRatios {
    float sx = 1.0f;  // width / 1080
    float sy = 1.0f;  // height / 1920

    static ScreenRatios Current();
    static ScreenRatios Of(int width, int height);
};

// Between the authored value (multiplier 0) and the value scaled by k (multiplier 1).
inline float Blend(float v, float k, float multiplier) {
    return k * v * multiplier + (1.0f - multiplier) * v;
}

}  // namespace game
