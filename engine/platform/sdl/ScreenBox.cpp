/*
 * Tries the full width first and falls back to the full height, in whole pixels.
 */
#include "engine/platform/sdl/ScreenBox.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect ScreenBox(int drawableWidth, int drawableHeight, float aspect) {
    const int dw = std::max(drawableWidth, 1);
    const int dh = std::max(drawableHeight, 1);
    if (aspect <= 0.0f)
        return {0, 0, dw, dh};
    int w = dw;
    int h = static_cast<int>(std::lround(static_cast<float>(dw) / aspect));
    // 1000 x 500 at aspect 1.0 would need height 1000, so the box becomes 500 x 500 at x 250.
    if (h > dh) {
        h = dh;
        w = std::min(dw, static_cast<int>(std::lround(static_cast<float>(dh) * aspect)));
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    return {(dw - w) / 2, (dh - h) / 2, w, h};
}

}  // namespace engine
