/*
 * Enlarges or shrinks an object by the screen's ratios to the reference, blended by the
 * multiplier. Start works out the factors and chosen axes once, then applies them to the size
 * delta in DELTA mode or to the local scale otherwise. At the default multiplier of 0 the blend
 * returns the authored value.
 */
#include "game/presentation/RelativeSizedRect.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/RectTransform.h"
#include "game/common/ReferenceScreen.h"

namespace game {

void RelativeSizedRect::Start() {
    ScreenRatios r = ScreenRatios::Current();
    float kx = r.sx;
    float ky = keepRatio ? r.sx : r.sy;
    bool width = direction != Direction::HEIGHT;
    bool height = direction != Direction::WIDTH;
    // Only this mode needs a RectTransform; the scale below works on a plain transform.
    if (mode == ResizeMode::DELTA) {
        auto* rect = dynamic_cast<engine::RectTransform*>(transform());
        if (!rect)
            return;
        engine::Vector2 size = rect->sizeDelta();
        if (width)
            size.x = Blend(size.x, kx, multiplier);
        if (height)
            size.y = Blend(size.y, ky, multiplier);
        rect->SetSizeDelta(size);
        engine::ChangeTracker::Touch();
        return;
    }
    engine::Vector3 s = transform()->localScale();
    if (width)
        s.x = Blend(s.x, kx, multiplier);
    if (height)
        s.y = Blend(s.y, ky, multiplier);
    transform()->SetLocalScale(s);
}

void RelativeSizedRect::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("multiplier", multiplier);
    v("keepRatio", keepRatio);
    v("direction", direction);
    v("mode", mode);
}

}  // namespace game
