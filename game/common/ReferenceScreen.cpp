/*
 * Measures a screen, given or current, against the reference size, per axis or by pixel count.
 */
#include "game/common/ReferenceScreen.h"

#include "engine/core/Application.h"

namespace game {

ScreenRatios ScreenRatios::Of(int width, int height) {
    return {static_cast<float>(width) / REFERENCE_SCREEN_WIDTH,
            static_cast<float>(height) / REFERENCE_SCREEN_HEIGHT};
}

ScreenRatios ScreenRatios::Current() {
    return Of(engine::Screen::width, engine::Screen::height);
}

// Multiplying as floats avoids integer overflow; 1080 by 2400 gives 2592000 / 2073600 = 1.25.
float ScreenRatios::AreaRatio(int width, int height) {
    return static_cast<float>(width) * static_cast<float>(height) / REFERENCE_SCREEN_AREA;
}

float ScreenRatios::CurrentAreaRatio() {
    return AreaRatio(engine::Screen::width, engine::Screen::height);
}

}  // namespace game
