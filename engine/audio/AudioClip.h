#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Resource.h"

namespace engine {

// Decoded sound: 32-bit float samples in [-1, 1], interleaved by channel (L R L R for stereo).
// Loaded from ".wav" (DecodeWav) and ".ogg" (DecodeOgg); immutable once loaded, because the mixer
// reads it from the audio thread.
class AudioClip : public Resource {
public:
    std::vector<float> data;
    int channels = 1;
    int frequency = 48000;  // frames per second

    // Frames per channel, as the mainstream engines count a clip's "samples".
    size_t samples() const { return data.size() / static_cast<size_t>(channels); }
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency); }
};

}  // namespace engine
