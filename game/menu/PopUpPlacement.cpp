/*
 * Converts a pop-up's x to reference-screen space, clamps it there and converts it back; an x that
 * already fits is returned unchanged.
 */
#include "game/menu/PopUpPlacement.h"
#include "game/common/ReferenceScreen.h"

#include <algorithm>

namespace game {

namespace {
constexpr float BASE_WIDTH = REFERENCE_SCREEN_WIDTH;
}

float PopUpPlacement::WarningX(float a, float b, float x, float w) {
    const float p = a + x + BASE_WIDTH - b / 2;
    if (p >= w / 2 && p <= BASE_WIDTH - w / 2)
        return x;
    return b / 2 + std::clamp(p, w / 2, BASE_WIDTH - w / 2) - a - BASE_WIDTH;
}

// With w 400, ancestors 300 and x 100, p is 400, past the limit of 340, so the result is 40.
float PopUpPlacement::ScorePanelX(float ancestors, float x, float w) {
    const float half = BASE_WIDTH / 2;
    const float p = ancestors + x;
    if (p >= w / 2 - half && p <= half - w / 2)
        return x;
    return std::clamp(p, w / 2 - half, half - w / 2) - ancestors;
}

}  // namespace game
