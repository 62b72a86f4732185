#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Plays its target each time its object is shown.
class AudioSourceTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> target;
    void Reflect(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
};

// Removes its object when an animation asks.
class DestroyByItself : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& v) override;
    void DestroySelf();
};

// Keeps its renderer in the queue of its shader, whatever the material was given.
class ObeyShaderQueue : public engine::Behaviour {
protected:
    void Update() override;
};

// Holds the scene's fog distances: set at the start, and every frame while `update`.
class FogController : public engine::Behaviour {
public:
    float start = 0.0f;
    float end = 12.0f;
    bool update = true;
    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Apply() const;
};

}  // namespace game
