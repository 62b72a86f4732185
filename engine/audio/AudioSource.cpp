/*
 * Records what game code asks of a sound and leaves the mixing to SoftwareMixer. Play, PlayOneShot
 * and Stop append to requests_, which SoftwareMixer::Update drains in order. The playing, paused
 * and time fields change at once, so a caller sees the effect in the same frame, and the next
 * Update overwrites playing_ and time_ with the mixer's own state. requests_ is touched without a
 * lock, so these calls belong on the game thread.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/SoftwareMixer.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource() {
    SoftwareMixer::Get().Register(this);
}

AudioSource::~AudioSource() {
    SoftwareMixer::Get().Unregister(this);
}

void AudioSource::Reflect(FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("clip", clip);
    v("volume", volume);
    v("pitch", pitch);
    v("loop", loop);
    v("mute", mute);
    v("playOnAwake", playOnAwake);
    v("outputMixer", outputMixer);
    v("outputGroup", outputGroup);
    v.Method("Play", [this] { Play(); });
    v.Method("Stop", [this] { Stop(); });
    v.Method("Pause", [this] { Pause(); });
    v.Method("UnPause", [this] { UnPause(); });
}

void AudioSource::Awake() {
    if (!outputMixer)
        return;
    auto groups = outputMixer->FindMatchingGroups(outputGroup);
    if (groups.empty()) {
        throw std::runtime_error(DebugName() + ": outputGroup \"" + outputGroup +
                                 "\" matches no group of the audio mixer \"" + outputMixer->path +
                                 "\"; name one of its groups, e.g. \"Master/SFX\"");
    }
    outputAudioMixerGroup = groups.front();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip)
        Play();
}

void AudioSource::OnDisable() {
    // Stop has no enabled check, unlike the play calls, so it still works once the source counts
    // as inactive.
    Stop();
}

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!isActiveAndEnabled()) {
        Log(DebugName() + ": cannot play a disabled audio source; enable it and its object first");
        return;
    }
    // Only the latest play of a frame matters for the clip; stops and one-shots keep their order.
    std::erase_if(requests_, [](const Request& r) { return r.kind == Request::Kind::PLAY; });
    // A null clip is queued too: the mixer turns it into an inactive voice, which ends the clip
    // that was playing.
    requests_.push_back({Request::Kind::PLAY, clip, std::max(seconds, 0.0f), 1.0f});
    // True right after the call and throughout the delay, before any sample is mixed.
    playing_ = clip != nullptr;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log(DebugName() + ": cannot play a disabled audio source; enable it and its object first");
        return;
    }
    if (!oneShot)
        return;
    requests_.push_back({Request::Kind::ONE_SHOT, std::move(oneShot), 0.0f, std::max(volumeScale, 0.0f)});
}

void AudioSource::Stop() {
    // A stop cancels everything asked before it.
    requests_.clear();
    // Clearing the queue only forgets requests not yet heard; this one silences the voices already
    // in the mixer.
    requests_.push_back({Request::Kind::STOP, nullptr, 0.0f, 1.0f});
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Pause() {
    paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

}  // namespace engine
