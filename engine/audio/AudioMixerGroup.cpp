/*
 * Converts dB volumes to linear gain and multiplies them along the parent links up to the root.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {

float DecibelsToGain(float dB) {
    if (dB <= AudioMixer::MIN_DB)
        return 0.0f;
    return std::pow(10.0f, dB / 20.0f);
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    // One silent ancestor makes the whole product 0.
    for (const AudioMixerGroup* g = this; g; g = g->parent) gain *= DecibelsToGain(g->volume);
    return gain;
}

}  // namespace engine
