/*
 * Looks up the manager at start, and when the phrase ends notifies it before destroying the
 * object, skipping the notice if no manager was found.
 */
#include "game/midnight/ZoomInText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/midnight/MidnightManager.h"

namespace game {

void ZoomInText::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Method("DestroyIt", [this] { DestroyIt(); });
}

void ZoomInText::Start() {
    midnightManager_ = MidnightManager::Find();
}

void ZoomInText::DestroyIt() {
    if (midnightManager_)
        midnightManager_->OnZoomInTextDestroyed();
    engine::Destroy(gameObject());
}

}  // namespace game
