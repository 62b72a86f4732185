#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/InstanceList.h"

namespace engine {

class AudioSource;

// Turns every playing AudioSource into interleaved stereo float samples at the output rate.
//
// Threads: sources belong to the game thread; the platform's audio callback calls Mix from its own
// thread. The two share only the channel table, under one mutex:
//   - Update (game thread, once a frame after LateUpdate) takes the lock, copies every source's
//     settings (volume x group gains, mute, pitch, loop, pause) and its queued requests (play, stop,
//     one-shot) into the table, and reads back what played (position, ended). It does all the
//     allocating and freeing, so the audio thread never does.
//   - Mix takes the lock for one block. Finished voices keep their clip until Update drops it.
// A change in a frame is therefore heard from the first block mixed after that frame's Update, and
// `isPlaying` turns false at the first Update after the last sample was mixed.
//
// Pitch resamples by linear interpolation between neighbouring frames; a mono clip goes to both
// sides; the sum is clipped to [-1, 1]. Delays are counted in output frames.
//
// Usage (headless tests drive it the same way the device does):
//   source->Play();
//   SoftwareMixer::Get().Update();
//   SoftwareMixer::Get().Mix(buffer, 512);
class SoftwareMixer {
public:
    static constexpr int DEFAULT_OUTPUT_RATE = 48000;

    static SoftwareMixer& Get();

    // Drops every voice and sets the output rate: once the device is open, and between tests.
    void Reset(int outputRate = DEFAULT_OUTPUT_RATE);
    int outputRate() const { return outputRate_; }

    // Game thread.
    void Update();

    // Any one thread at a time: writes `frames` stereo frames (2 x frames floats) to `out`.
    void Mix(float* out, size_t frames);

    // Called by AudioSource's constructor and destructor (game thread).
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  // in clip frames
        int64_t delay = 0;      // output frames still to wait
        float volumeScale = 1.0f;
        bool active = false;
    };
    struct Channel {
        Voice main;
        std::vector<Voice> oneShots;
        float gain = 0.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
    };

    SoftwareMixer() = default;
    void Apply(AudioSource& source, Channel& channel) const;
    // Adds `frames` frames of the voice into `out`, after its delay; false once it has ended.
    bool MixVoice(Voice& voice, float gain, float pitch, bool loop, float* out, size_t frames) const;

    InstanceList<AudioSource> sources_;  // game thread only
    std::mutex mutex_;
    std::unordered_map<uint64_t, Channel> channels_;  // by source instance id; guarded by mutex_
    int outputRate_ = DEFAULT_OUTPUT_RATE;            // written under mutex_ by Reset
};

}  // namespace engine
