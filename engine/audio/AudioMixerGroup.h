#pragma once

#include <string>

namespace engine {

class AudioMixer;

// A node of an audio mixer's group tree, the thing sources send their sound to. Its gain applies to
// everything routed through it and through its children. Groups belong to their mixer: hold them by
// the shared pointers AudioMixer hands out, which keep the mixer alive.
class AudioMixerGroup {
public:
    std::string name;
    std::string path;     // "Master/SFX/Glitch"
    float volume = 0.0f;  // dB
    AudioMixerGroup* parent = nullptr;
    AudioMixer* audioMixer = nullptr;

    // The linear gain of this group times those of its ancestors.
    float Gain() const;
};

// 0 dB -> 1, -6.02 dB -> 0.5, +20 dB -> 10; the bottom of a mixer's range, -80 dB and below, -> 0,
// as a fader pulled fully down is silent.
float DecibelsToGain(float dB);

}  // namespace engine
