// Mixing 32 looping sources for one second of 48 kHz output, in the 512-frame blocks a device asks for.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

// Builds two seconds of a quiet sine with interleaved channels. At the whole-number pitches used
// here, the clip holds whole cycles (440 Hz gives 880), so the loop point has no jump.
std::shared_ptr<AudioClip> Tone(int frequency, int channels, float hz) {
    auto clip = std::make_shared<AudioClip>();
    clip->frequency = frequency;
    clip->channels = channels;
    const size_t frames = static_cast<size_t>(frequency) * 2;
    clip->data.resize(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < clip->data.size(); ++i) {
        // The integer division i / channels gives the frame number: stereo samples 6 and 7 both
        // belong to frame 3 and get the same value.
        clip->data[i] =
            engine::AudioClip::FromFloat(0.1f * std::sin(6.2831853f * hz * static_cast<float>(i / channels) /
                                                         static_cast<float>(frequency)));
    }
    return clip;
}

// World and mixer are shared singletons, so both are reset before the setup and again at the end.
void BM_MixOneSecondOf32Sources(benchmark::State& state) {
    World::Get().Reset();
    SoftwareMixer::Get().Reset();
    auto mixer = AudioMixer::FromJson(R"({"kind": "mixer", "groups": {"name": "Master", "children": [
                                          {"name": "BGM"}, {"name": "SFX", "volume": -3}]}})",
                                      "Audio Mixers/Bench");
    // A spread like a busy scene: native-rate mono, 44.1 kHz stereo music, low-rate effects, varied pitch.
    const std::shared_ptr<AudioClip> clips[] = {Tone(48000, 1, 440.0f), Tone(44100, 2, 220.0f),
                                                Tone(22050, 1, 880.0f)};
    const float pitches[] = {1.0f, 1.25f, 0.8f, 1.0f};
    for (int i = 0; i < 32; ++i) {
        auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
        source->clip = clips[i % 3];
        source->pitch = pitches[i % 4];
        // Looping keeps all 32 sources sounding however many iterations run; the clips alone would
        // soon end.
        source->loop = true;
        source->outputAudioMixerGroup = mixer->FindMatchingGroups(i % 2 ? "SFX" : "BGM").at(0);
        source->Play();
    }
    SoftwareMixer::Get().Update();

    constexpr size_t BLOCK = 512;
    constexpr size_t SECOND = 48000;
    std::vector<float> out(2 * BLOCK);
    for (auto _ : state) {
        // 48000 is not a multiple of 512: 93 full blocks make 47616 frames, and std::min cuts the
        // last to 384.
        for (size_t done = 0; done < SECOND; done += BLOCK) {
            SoftwareMixer::Get().Mix(out.data(), std::min(BLOCK, SECOND - done));
        }
        benchmark::DoNotOptimize(out.data());
    }
    // Items are output frames, so items per second divided by 48000 tells how many times faster
    // than playback the mixing runs.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(SECOND));
    World::Get().Reset();
    SoftwareMixer::Get().Reset();
}
BENCHMARK(BM_MixOneSecondOf32Sources)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
