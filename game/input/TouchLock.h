#pragma once

#include "engine/core/Ref.h"

namespace game {

class ScreenTouch;

// The stage-wide input lock (ScreenTouch::isTouchEnabled) held for the length of one press or drag
// of a handle, a shelf slot or the split handle, by the pointer that began it. It is taken only when
// touch is free and this lock is not held, so a second finger takes nothing; ending the press never
// reopens a lock that a script, a panel or the end of the stage took meanwhile.
class TouchLock {
public:
    // Locks touch for `pointerId` and returns true when touch was free and no pointer holds this lock;
    // returns false and holds nothing otherwise.
    bool Take(ScreenTouch* st, int pointerId);
    bool HeldBy(int pointerId) const { return held() && pointerId_ == pointerId; }
    // Ends the hold. Touch reopens only if nothing else switched it since the lock was taken.
    void Release();
    bool held() const { return static_cast<bool>(holder_); }

private:
    engine::Ref<ScreenTouch> holder_;
    int pointerId_ = 0;
    unsigned writesAtTake_ = 0;
};

}  // namespace game
