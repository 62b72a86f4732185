/*
 * Widens a rectangle on screens broader than the reference and leaves its height alone; narrower
 * or equal screens change nothing.
 */
#include "game/presentation/WideScreenRescaler.h"

#include "engine/core/Application.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/RectTransform.h"
#include "game/common/ReferenceScreen.h"

namespace game {

void WideScreenRescaler::Start() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect)
        return;
    float aspect = static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
    if (aspect <= REFERENCE_SCREEN_WIDTH / REFERENCE_SCREEN_HEIGHT)
        return;
    // With the 1080 x 1920 reference, a 1536 x 2048 screen has aspect 0.75, so the width becomes
    // 1440.
    rect->SetSizeDelta({REFERENCE_SCREEN_HEIGHT * aspect, rect->sizeDelta().y});
    engine::ChangeTracker::Touch();
}

}  // namespace game
