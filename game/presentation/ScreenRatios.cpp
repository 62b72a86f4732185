/*
 * Divides pixel sizes by the reference size, each axis on its own: 2160 x 1920 gives sx 2 and sy
 * 1.
 */
#include "game/presentation/ScreenRatios.h"

#include "engine/core/Application.h"
#include "game/input/ScreenTouch.h"

namespace game {

ScreenRatios ScreenRatios::Of(int width, int height) {
    return {static_cast<float>(width) / ScreenTouch::BASE_SCREEN_WIDTH,
            static_cast<float>(height) / ScreenTouch::BASE_SCREEN_HEIGHT};
}

ScreenRatios ScreenRatios::Current() {
    return Of(engine::Screen::width, engine::Screen::height);
}

}  // namespace game
