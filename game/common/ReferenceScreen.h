#pragma once

namespace game {

// The portrait screen every layout, margin and effect strength is authored for; the real screen is
// measured against it.
inline constexpr float REFERENCE_SCREEN_WIDTH = 1080.0f;
inline constexpr float REFERENCE_SCREEN_HEIGHT = 1920.0f;
inline constexpr float REFERENCE_SCREEN_AREA = REFERENCE_SCREEN_WIDTH * REFERENCE_SCREEN_HEIGHT;

// The real screen against the reference.
struct ScreenRatios {
    float sx = 1.0f;  // width / REFERENCE_SCREEN_WIDTH
    float sy = 1.0f;  // height / REFERENCE_SCREEN_HEIGHT

    static ScreenRatios Current();
    static ScreenRatios Of(int width, int height);
    // The pixel count of the screen over that of the reference.
    static float AreaRatio(int width, int height);
    static float CurrentAreaRatio();
};

// Between the authored value (multiplier 0) and the value scaled by k (multiplier 1).
inline float Blend(float v, float k, float multiplier) {
    return k * v * multiplier + (1.0f - multiplier) * v;
}

}  // namespace game
