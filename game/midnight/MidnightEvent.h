#pragma once

#include "engine/core/Behaviour.h"

namespace game {

enum class MidnightEventTrigger {
    ZOOMIN_START = 0,
    WIPEABLE_START = 1,
    WIPEABLE_WIPED = 2,
    INTERACTABLE_START = 3,
    INTERACTABLE_END = 4
};

// A midnight scene's event script: the manager and the wipeable panels tell it what happens, and it
// changes the mood at the counts it was written for.
class MidnightEvent : public engine::Behaviour {
public:
    int triggerCount = 0;
    virtual void TriggerEvent(MidnightEventTrigger trigger, bool isTrigger) = 0;
};

}  // namespace game
