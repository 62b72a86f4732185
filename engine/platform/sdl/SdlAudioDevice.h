#pragma once

#include <cstdint>

#include "engine/audio/SoftwareMixer.h"

namespace engine {

// The sound card, fed by the SoftwareMixer from SDL's audio thread: 48 kHz stereo float in small
// blocks. Without a usable device it says so once in the log and opens SDL's silent dummy driver,
// which still pulls the mixer at the device's pace, so the game runs (and sounds end) as usual.
// SDL_AUDIODRIVER=disk with SDL_DISKAUDIOFILE records exactly what was mixed (tests).
class SdlAudioDevice {
public:
    static constexpr int RATE = SoftwareMixer::DEFAULT_OUTPUT_RATE;
    static constexpr int BLOCK_FRAMES = 512;  // about 11 ms
    // Nobody hears the dummy driver: larger blocks wake its thread an eighth as often.
    static constexpr int SILENT_BLOCK_FRAMES = 4096;

    SdlAudioDevice();
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool open() const { return device_ != 0; }

private:
    bool Open(int blockFrames);

    uint32_t device_ = 0;
};

}  // namespace engine
