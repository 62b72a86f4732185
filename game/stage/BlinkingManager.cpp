/*
 * Lets the field visitor read or set each blink step, and the manager's list of steps, with every
 * field named as in the header.
 */
#include "game/stage/BlinkingManager.h"

namespace game {

void BlinkingObject::Reflect(engine::FieldVisitor& v) {
    v("target", target);
    v("delay", delay);
    v("activeTime", activeTime);
    v("inactiveTime", inactiveTime);
    v("eventIndex", eventIndex);
    v("count", count);
    v("sound", sound);
    v("glitch", glitch);
}

void BlinkingManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("blinkingObjectList", blinkingObjectList);
}

}  // namespace game
