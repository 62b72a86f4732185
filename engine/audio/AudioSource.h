#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays clips through the software mixer. Settings are plain fields, read by the mixer once a frame
// (SoftwareMixer::Update); requests made during a frame are heard in that order after it.
//
// Like the mainstream engines: playOnAwake plays `clip` each time the source is enabled, disabling
// stops it, a disabled source refuses to play, a muted source keeps playing silently, Play with no
// clip only stops, and one-shots follow the source's volume, pitch, mute and output but never loop
// and do not count as `isPlaying`.
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed, 0..3; 2 = an octave up and twice as fast
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    // Where the sound goes; null sends it straight to the output. Scene files name it by mixer and
    // group path ("outputMixer", "outputGroup": the first of FindMatchingGroups), resolved in Awake.
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
    std::shared_ptr<AudioMixer> outputMixer;
    std::string outputGroup;

    // Plays `clip` from its start, replacing what this source played (one-shots go on).
    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    // True from Play until the clip has been mixed to its end or stopped; false while paused.
    bool isPlaying() const { return playing_ && !paused_; }
    // Seconds into the playing clip, as of the mixer's last Update.
    float time() const { return time_; }

    void Reflect(FieldVisitor& v) override;

protected:
    // Every field is loaded: resolves outputMixer + outputGroup into outputAudioMixerGroup.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SoftwareMixer;
    struct Request {
        enum class Kind { PLAY, STOP, ONE_SHOT };
        Kind kind;
        std::shared_ptr<AudioClip> clip;
        float delay = 0.0f;  // seconds, for PLAY
        float volumeScale = 1.0f;
    };
    // Queued for the mixer's next Update.
    std::vector<Request> requests_;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
