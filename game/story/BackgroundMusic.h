#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Music that ducks while a voice plays (while the voice-state object is shown) and comes back after.
class BackgroundMusic : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> voiceState;
    float decreasingAmount = 0.5f;
    float decreasingStep = 0.3f;
    engine::Ref<engine::AudioSource> ASRC;
    float threshold = 0.005f;

    void Reflect(engine::FieldVisitor& v) override;
    float initialVolume() const { return initialVolume_; }

protected:
    void Start() override;
    void Update() override;

private:
    float initialVolume_ = 1.0f;
};

}  // namespace game
