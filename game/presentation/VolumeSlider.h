#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "game/presentation/AudioMixerManager.h"

namespace game {

// Binds a volume slider to one channel of the mixer manager: the slider starts at the stored
// value (full when none is stored) and every move goes to the manager's setter.
class VolumeSlider : public engine::Behaviour {
public:
    engine::Ref<AudioMixerManager> audioMixerManager;
    engine::Ref<engine::Slider> slider;
    bool music = true;  // the music channel; false: the sound effects

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Event<float>::ListenerId listener_ = 0;
};

}  // namespace game
