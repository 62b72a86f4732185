/*
 * Converts dB to linear gain and multiplies it up the parent chain: -20 dB under a -20 dB parent
 * gives 0.01.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace engine {

float DecibelsToGain(float dB) {
    return std::pow(10.0f, dB / 20.0f);
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = this; g; g = g->parent) gain *= DecibelsToGain(g->volume);
    return gain;
}

}  // namespace engine
