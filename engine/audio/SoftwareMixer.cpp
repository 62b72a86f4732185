/*
 * Carries what sources ask for into sound in two steps that meet in channels_. Update hands each
 * live source to Apply, which turns its settings and queued requests into voices and writes the
 * playback state back to the source. Mix then walks the channels, and MixVoice advances each voice
 * and adds it to the block. Apply and MixVoice take no lock themselves: they rely on their callers
 * holding mutex_.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"

namespace engine {

SoftwareMixer& SoftwareMixer::Get() {
    // Never destroyed: the device's audio thread mixes from it until the process ends, through an
    // exit() that leaves the device open too.
    static auto* mixer = new SoftwareMixer();
    return *mixer;
}

void SoftwareMixer::Reset(int outputRate) {
    if (outputRate <= 0) {
        throw std::invalid_argument("SoftwareMixer::Reset: output rate " + std::to_string(outputRate) +
                                    " must be positive, e.g. 48000");
    }
    // Receives the old voices under the lock and destroys them when the function returns, so Mix
    // does not wait while they are freed.
    std::unordered_map<uint64_t, Channel> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(channels_);
        outputRate_ = outputRate;
    }
    for (AudioSource* s : sources_.items()) {
        s->requests_.clear();
        s->playing_ = false;
        s->time_ = 0.0f;
    }
}

void SoftwareMixer::Register(AudioSource* source) {
    sources_.Add(source);
}

void SoftwareMixer::Unregister(AudioSource* source) {
    sources_.Remove(source);
    // Once the entry is erased under the lock, Mix can no longer reach a voice of this source.
    std::lock_guard lock(mutex_);
    channels_.erase(source->instanceId());
}

void SoftwareMixer::Update() {
    std::lock_guard lock(mutex_);
    for (AudioSource* s : sources_.items()) {
        if (s->alive()) {
            // Indexing creates a default Channel for a source not yet in the table, as after
            // Reset.
            Apply(*s, channels_[s->instanceId()]);
        } else {
            channels_.erase(s->instanceId());  // destroyed, memory not yet freed
        }
    }
}

void SoftwareMixer::Apply(AudioSource& s, Channel& c) const {
    // Written so that NaN settings end up silent rather than poisoning the mix.
    float volume = s.volume > 0.0f ? std::min(s.volume, 1.0f) : 0.0f;
    float groupGain = s.outputAudioMixerGroup ? s.outputAudioMixerGroup->Gain() : 1.0f;
    c.gain = s.mute ? 0.0f : volume * groupGain;
    c.pitch = s.pitch > 0.0f ? std::min(s.pitch, 3.0f) : 0.0f;
    c.loop = s.loop;
    c.paused = s.paused_;
    // Queue order matters: Play then Stop in one frame leaves nothing to hear, Stop then Play
    // leaves the clip starting.
    for (auto& r : s.requests_) {
        // A null or empty clip gives a voice that is inactive from the start and dropped below, so
        // MixVoice can count on a clip with a length above 0.
        bool audible = r.clip && r.clip->samples() > 0;
        switch (r.kind) {
            case AudioSource::Request::Kind::PLAY:
                // The delay becomes output frames: 0.5 s at 48000 Hz waits 24000 frames, whatever
                // the clip's own rate.
                c.main = Voice{r.clip, 0.0, std::lround(static_cast<double>(r.delay) * outputRate_), 1.0f,
                               audible};
                break;
            case AudioSource::Request::Kind::STOP:
                c.main = Voice{};
                c.oneShots.clear();
                break;
            case AudioSource::Request::Kind::ONE_SHOT:
                c.oneShots.push_back(Voice{r.clip, 0.0, 0, r.volumeScale, audible});
                break;
        }
    }
    s.requests_.clear();

    // Report back, and free what ended here rather than on the audio thread.
    std::erase_if(c.oneShots, [](const Voice& v) { return !v.active; });
    if (!c.main.active)
        c.main = Voice{};
    s.playing_ = c.main.active;
    s.time_ = c.main.active ? static_cast<float>(c.main.position / c.main.clip->frequency) : 0.0f;
}

void SoftwareMixer::Mix(float* out, size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& entry : channels_) {
        Channel& c = entry.second;
        // Skipping the whole channel freezes positions and remaining delays, those of one-shots
        // included.
        if (c.paused)
            continue;
        if (c.main.active)
            c.main.active = MixVoice(c.main, c.gain, c.pitch, c.loop, out, frames);
        for (Voice& v : c.oneShots) {
            if (v.active)
                v.active = MixVoice(v, c.gain * v.volumeScale, c.pitch, false, out, frames);
        }
    }
    // Clamping waits until all voices are summed, so loud voices of opposite sign can still
    // cancel.
    for (size_t i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

bool SoftwareMixer::MixVoice(Voice& v, float gain, float pitch, bool loop, float* out, size_t frames) const {
    size_t first = 0;
    if (v.delay > 0) {
        // With 512-frame blocks a delay of 700 leaves 188 after the first block, and the voice
        // enters at frame 188 of the second.
        if (v.delay >= static_cast<int64_t>(frames)) {
            v.delay -= static_cast<int64_t>(frames);
            return true;
        }
        first = static_cast<size_t>(v.delay);
        v.delay = 0;
    }
    const AudioClip& clip = *v.clip;
    // Clip frames to advance per output frame: a 24000 Hz clip at pitch 2 and 48000 Hz output
    // gives 1.0.
    const double step = static_cast<double>(pitch) * clip.frequency / outputRate_;
    if (step <= 0.0)
        return true;  // pitch 0 holds the voice, silent
    const size_t n = clip.samples();
    const auto length = static_cast<double>(n);
    const auto ch = static_cast<size_t>(clip.channels);
    const int16_t* pcm = clip.data.data();
    const auto d = [pcm](size_t i) { return static_cast<float>(pcm[i]) * (1.0f / 32768.0f); };
    double pos = v.position;
    for (size_t i = first; i < frames; ++i) {
        if (pos >= length) {
            if (!loop)
                break;
            // A large step can pass a short clip's end by more than one length, so this takes the
            // remainder: 250.5 in a clip of 100 becomes 50.5.
            pos = std::fmod(pos, length);
        }
        auto i0 = static_cast<size_t>(pos);
        // The last frame blends towards frame 0 when looping, for a seamless wrap, and otherwise
        // towards itself, which avoids reading past the data.
        size_t i1 = i0 + 1 < n ? i0 + 1 : (loop ? 0 : i0);
        auto t = static_cast<float>(pos - static_cast<double>(i0));
        float left = d(i0 * ch) + (d(i1 * ch) - d(i0 * ch)) * t;
        float right = ch == 2 ? d(i0 * 2 + 1) + (d(i1 * 2 + 1) - d(i0 * 2 + 1)) * t : left;
        out[2 * i] += left * gain;
        out[2 * i + 1] += right * gain;
        pos += step;
    }
    // For a looping voice this may lie at or past the end; the next frame mixed wraps it.
    v.position = pos;
    return loop || pos < length;
}

}  // namespace engine
