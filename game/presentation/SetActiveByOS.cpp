/*
 * Checks platform and target both on Awake and on each enable, so an object enabled later gets its
 * `active` value applied again.
 */
#include "game/presentation/SetActiveByOS.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace game {

void SetActiveByOS::Apply() {
    if (engine::Application::platform == engine::RuntimePlatform::ANDROID && targetOS == OS::ANDROID)
        gameObject()->SetActive(active);
}

void SetActiveByOS::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("targetOS", targetOS);
    v("active", active);
}

}  // namespace game
