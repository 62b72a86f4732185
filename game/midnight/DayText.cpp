/*
 * Offers DelayedLoadNextScene by name through Reflect; it has the manager found in Start invoke
 * LoadNextScene after the delay, and does nothing without one.
 */
#include "game/midnight/DayText.h"

#include "game/midnight/MidnightManager.h"

namespace game {

void DayText::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Method("DelayedLoadNextScene", [this] { DelayedLoadNextScene(); });
}

void DayText::Start() {
    midnightManager_ = MidnightManager::Find();
}

void DayText::DelayedLoadNextScene() {
    if (midnightManager_)
        midnightManager_->Invoke("LoadNextScene", LOAD_DELAY);
}

}  // namespace game
