#pragma once

#include "engine/core/Ref.h"

namespace game {

class ScreenTouch;

// The stage-wide input lock (ScreenTouch::isTouchEnabled) held for the length of one press or drag
// of a handle, a shelf slot or the split handle. It is taken only when touch is free, so ending the
// press never reopens a lock that a script, a panel or the end of the stage holds.
class TouchLock {
public:
    // Locks touch and returns true when it was free; returns false and holds nothing otherwise.
    bool Take(ScreenTouch* st);
    // Reopens touch if this took the lock; otherwise does nothing.
    void Release();
    bool held() const { return static_cast<bool>(holder_); }

private:
    engine::Ref<ScreenTouch> holder_;
};

}  // namespace game
