#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::test {

// A clip whose frame i holds fn(i) on every channel.
inline std::shared_ptr<AudioClip> MakeClip(size_t frames, const std::function<float(size_t)>& fn,
                                           int frequency = 48000, int channels = 1) {
    auto clip = std::make_shared<AudioClip>();
    clip->frequency = frequency;
    clip->channels = channels;
    for (size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) clip->data.push_back(AudioClip::FromFloat(fn(i)));
    }
    return clip;
}

// Frame i = (i + 1) / 1024: every frame distinct and non-zero, linear so interpolation is exact.
inline float Ramp(double frame) {
    return static_cast<float>((frame + 1.0) / 1024.0);
}
inline std::shared_ptr<AudioClip> RampClip(size_t frames, int frequency = 48000) {
    return MakeClip(
        frames, [](size_t i) { return Ramp(static_cast<double>(i)); }, frequency);
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { SoftwareMixer::Get().Reset(); }
    void TearDown() override {
        World::Get().Reset();
        Time::Reset();
        SoftwareMixer::Get().Reset();
    }

    // An enabled source on a new active object, not playing.
    AudioSource* NewSource(std::shared_ptr<AudioClip> clip = nullptr) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        return source;
    }

    // Runs the game thread's hand-over, then mixes `frames` frames into an interleaved buffer.
    std::vector<float> UpdateAndMix(size_t frames) {
        SoftwareMixer::Get().Update();
        return Mix(frames);
    }
    static std::vector<float> Mix(size_t frames) {
        std::vector<float> out(2 * frames, -9.0f);
        SoftwareMixer::Get().Mix(out.data(), frames);
        return out;
    }
};

}  // namespace engine::test
