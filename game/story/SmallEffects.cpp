/*
 * Small independent behaviours that play a sound on enable, destroy their object on a named call,
 * hold a render queue value, or set the scene's fog distances.
 */
#include "game/story/SmallEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace game {

void AudioSourceTrigger::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("target", target);
}

void AudioSourceTrigger::OnEnable() {
    if (target)
        target->Play();
}

void DestroyByItself::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Method("DestroySelf", [this] { DestroySelf(); });
}

void DestroyByItself::DestroySelf() {
    engine::Destroy(gameObject());
}

void ObeyShaderQueue::Update() {
    // Written every frame, so a queue value set elsewhere lasts only until the next Update.
    if (auto* renderer = GetComponent<engine::Renderer>())
        renderer->materialRenderQueue = -1;
}

void FogController::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("start", start);
    v("end", end);
    v("update", update);
}

void FogController::Start() {
    Apply();
}

void FogController::Update() {
    // Without update, the distances are applied once, in Start, and later changes to start or end
    // have no effect.
    if (update)
        Apply();
}

void FogController::Apply() const {
    // Editing a copy of the current fog keeps its other settings, and an unchanged result is not
    // written back.
    engine::Fog fog = engine::RenderSettings::fog();
    fog.startDistance = start;
    fog.endDistance = end;
    if (!(fog == engine::RenderSettings::fog()))
        engine::RenderSettings::SetFog(fog);
}

}  // namespace game
