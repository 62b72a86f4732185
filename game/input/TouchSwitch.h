#pragma once

namespace game {

// ScreenTouch::isTouchEnabled: read and written as a plain bool, but it counts its writes, so that
// a drag's lock can tell whether anything else (a script, a panel, the end of the stage) switched
// touch while the drag held it.
class TouchSwitch {
public:
    TouchSwitch(bool on = true) : on_(on) {}
    TouchSwitch& operator=(bool on) {
        on_ = on;
        ++writes_;
        return *this;
    }
    operator bool() const { return on_; }
    unsigned writes() const { return writes_; }

private:
    bool on_;
    unsigned writes_ = 0;
};

}  // namespace game
