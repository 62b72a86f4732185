#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Resource.h"

namespace engine {

// Decoded sound: 16-bit samples, interleaved by channel (L R L R for stereo), read as [-1, 1) by
// the mixer as it plays them. 16 bits is what the files and the device hold: half the memory of
// float samples, which a stage's music decoded whole made megabytes. Loaded from ".wav" (DecodeWav)
// and ".ogg" (DecodeOgg); immutable once loaded, because the mixer reads it from the audio thread.
class AudioClip : public Resource {
public:
    std::vector<int16_t> data;
    int channels = 1;
    int frequency = 48000;  // frames per second

    // A sample in [-1, 1] as the clip keeps it: rounded, clamped.
    static int16_t FromFloat(float sample) {
        return static_cast<int16_t>(std::lround(std::clamp(sample * 32768.0f, -32768.0f, 32767.0f)));
    }
    float At(size_t i) const { return static_cast<float>(data[i]) * (1.0f / 32768.0f); }

    // Frames per channel, as the mainstream engines count a clip's "samples".
    size_t samples() const { return data.size() / static_cast<size_t>(channels); }
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency); }
};

}  // namespace engine
