/*
 * Tells its own switching of touch from anyone else's by comparing write counts.
 */
#include "game/input/TouchLock.h"

#include "game/input/ScreenTouch.h"

namespace game {

bool TouchLock::Take(ScreenTouch* st, int pointerId) {
    if (held() || !st || !st->isTouchEnabled)
        return false;
    st->isTouchEnabled = false;
    holder_ = st;
    pointerId_ = pointerId;
    // Read after the write above: from 4 writes it stores 5, and a script's write makes 6, so
    // Release leaves touch alone.
    writesAtTake_ = st->isTouchEnabled.writes();
    return true;
}

void TouchLock::Release() {
    ScreenTouch* st = holder_;
    if (st && st->isTouchEnabled.writes() == writesAtTake_)
        st->isTouchEnabled = true;
    holder_ = nullptr;
}

}  // namespace game
