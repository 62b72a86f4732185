/*
 * Scales an anchored position by the screen's ratios to the reference. Start derives one factor
 * per axis, clamps both if asked, blends them by the multiplier and writes the position back. It
 * works from the current position, so running it twice would scale twice.
 */
#include "game/presentation/RelativePositionedRect.h"

#include <algorithm>

#include "engine/core/ChangeTracker.h"
#include "engine/core/RectTransform.h"
#include "game/common/ReferenceScreen.h"

namespace game {

void RelativePositionedRect::Start() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect)
        return;
    ScreenRatios r = ScreenRatios::Current();
    float gx = useRatioXoverY ? r.sx / r.sy : r.sx;
    // The factors are reciprocals here: sx 1.5 and sy 1.2 give gx 1.25 and gy 0.8. LOWER_THAN_ONE
    // then leaves 1 and 0.8.
    float gy = useRatioXoverY ? 1.0f / gx : r.sy;
    if (minmax == MinMaxSetting::LOWER_THAN_ONE) {
        gx = std::min(gx, 1.0f);
        gy = std::min(gy, 1.0f);
    } else if (minmax == MinMaxSetting::HIGHER_THAN_ONE) {
        gx = std::max(gx, 1.0f);
        gy = std::max(gy, 1.0f);
    }
    engine::Vector2 p = rect->anchoredPosition();
    if (direction != Direction::HEIGHT)
        p.x = Blend(p.x, gx, multiplier);
    if (direction != Direction::WIDTH)
        p.y = Blend(p.y, gy, multiplier);
    rect->SetAnchoredPosition(p);
    engine::ChangeTracker::Touch();
}

void RelativePositionedRect::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("multiplier", multiplier);
    v("direction", direction);
    v("minmax", minmax);
    v("useRatioXoverY", useRatioXoverY);
}

}  // namespace game
