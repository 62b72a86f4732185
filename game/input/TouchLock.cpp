#include "game/input/TouchLock.h"

#include "game/input/ScreenTouch.h"

namespace game {

bool TouchLock::Take(ScreenTouch* st) {
    if (held())
        return true;
    if (!st || !st->isTouchEnabled)
        return false;
    st->isTouchEnabled = false;
    holder_ = st;
    return true;
}

void TouchLock::Release() {
    if (ScreenTouch* st = holder_)
        st->isTouchEnabled = true;
    holder_ = nullptr;
}

}  // namespace game
