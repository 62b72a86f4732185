#pragma once

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

namespace game {

// Drives the mixer's music and effect levels from the two volume sliders, stores the slider
// values, and applies the stored ones again when a scene starts.
class AudioMixerManager : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioMixer> audioMixer;

    // Slider value to gain in dB: logarithmic up to 1 (0 gives 10 ln(1/256), about -55.45 dB),
    // then a linear boost of 15 dB per unit.
    static float Gain(float volume);
    // What a slider value sets its channel to: Gain, except that a slider pulled fully down silences
    // the channel (the mixer's floor) rather than leave it 55 dB down and still heard.
    static float ChannelLevel(float volume);

    void SetBGMVolume(float volume);
    void SetSoundEffectVolume(float volume);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    // A stored value is applied, 0 included (a slider pulled fully down stays down); only a
    // channel never stored keeps the mixer's authored level.
    void Start() override;
};

}  // namespace game
