/*
 * Compares the samples SoftwareMixer produces with values worked out by hand. Changes to sources
 * and groups reach the mixer only in Update, which UpdateAndMix calls before mixing; Mix alone
 * renders with what was handed over before. Output is interleaved stereo at 48000 frames per
 * second, so frame k is at out[2 * k] and out[2 * k + 1]. Many clips are ramps in which every
 * frame has its own value, so a wrong read position shows up as a wrong sample. The last but one
 * concern, sources that vanish or change during mixing, is tested both on one thread and on two.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioFixture.h"

namespace engine::test {
namespace {

// Only SFX has a volume of its own, so Glitch plays at -6 dB purely through its parent.
constexpr const char* MIXER_JSON = R"({
  "kind": "mixer",
  "groups": { "name": "Master", "children": [
      { "name": "BGM" },
      { "name": "SFX", "volume": -6, "children": [ { "name": "Glitch" } ] } ] },
  "parameters": [ { "name": "MasterVolume", "group": "Master" },
                  { "name": "SoundEffectVolume", "group": "Master/SFX" } ]
})";

// Turns decibels into a factor: 0 dB is 1, -6 dB about 0.501 and -20 dB is 0.1.
float Db(float dB) {
    return std::pow(10.0f, dB / 20.0f);
}

class SoftwareMixerTest : public AudioTest {
protected:
    // Parsed anew for every test, so parameters set in one do not affect the next.
    std::shared_ptr<AudioMixer> mixer = AudioMixer::FromJson(MIXER_JSON, "Audio Mixers/Test");
    std::shared_ptr<AudioMixerGroup> Group(const char* subPath) {
        // The first match in tree order: "SFX" gives Master/SFX, ahead of its child Glitch, whose
        // path contains the text as well. at throws if nothing matches.
        return mixer->FindMatchingGroups(subPath).at(0);
    }
};

// groupDb is the total expected over the group and its parents, not the group's own volume. A null
// group leaves the source without one.
struct PitchCase {
    int clipRate;
    float pitch;
    const char* group;
    float groupDb;
};

class MixerPitchAndGain : public SoftwareMixerTest, public ::testing::WithParamInterface<PitchCase> {};

// Frame k reads the clip at k * pitch * clipRate / outputRate, scaled by volume x group gains; the
// last frame holds to the end and the clip is silent after it.
TEST_P(MixerPitchAndGain, ReadsTheClipAtTheResampledPositionAndGain) {
    const PitchCase& c = GetParam();
    constexpr size_t N = 200;
    auto* source = NewSource(RampClip(N, c.clipRate));
    source->volume = 0.5f;
    source->pitch = c.pitch;
    if (c.group)
        source->outputAudioMixerGroup = Group(c.group);
    source->Play();

    constexpr size_t FRAMES = 600;
    auto out = UpdateAndMix(FRAMES);
    // Clip frames read per output frame: 44100 Hz at pitch 0.75 gives about 0.689, and 96000 Hz at
    // 1.5 gives 3, so that the clip of 200 frames is over from output frame 67 on.
    const double step = static_cast<double>(c.pitch) * c.clipRate / 48000.0;
    const float gain = 0.5f * Db(c.groupDb);
    for (size_t k = 0; k < FRAMES; ++k) {
        double p = static_cast<double>(k) * step;
        // Ramp takes fractional positions because it is linear and so equals the interpolated
        // value. At a step of 0.5, frame 399 is at 199.5, past the last clip frame, and holds
        // frame 199; frame 400 is at 200 and is silent.
        float expected = p >= N ? 0.0f : gain * Ramp(std::min(p, N - 1.0));
        ASSERT_NEAR(out[2 * k], expected, 1e-6) << "frame " << k;
        ASSERT_EQ(out[2 * k + 1], out[2 * k]) << "a mono clip goes to both sides, frame " << k;
    }
    // The source learns how far the mixer got only in an Update, so one is needed before asking
    // whether it has ended.
    SoftwareMixer::Get().Update();
    EXPECT_EQ(source->isPlaying(), N / step > FRAMES);
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerPitchAndGain,
                         ::testing::Values(PitchCase{48000, 1.0f, nullptr, 0.0f},
                                           PitchCase{48000, 2.0f, "SFX", -6.0f},     // an octave up at -6 dB
                                           PitchCase{48000, 0.5f, "Glitch", -6.0f},  // child of SFX
                                           PitchCase{24000, 1.0f, "BGM", 0.0f},      // clip rate below output
                                           PitchCase{44100, 0.75f, "SFX", -6.0f},    // fractional positions
                                           PitchCase{96000, 1.5f, "Master", 0.0f}));  // ends inside the block

TEST_F(SoftwareMixerTest, StereoClipKeepsItsSides) {
    auto clip = MakeClip(
        4, [](size_t) { return 0.0f; }, 48000, 2);
    // The left side rises from 0.1 to 0.4 while the right stays at -0.2, so swapped or blended
    // sides would be noticed.
    for (size_t i = 0; i < 4; ++i) {
        clip->data[2 * i] = AudioClip::FromFloat(0.1f * static_cast<float>(i + 1));
        clip->data[2 * i + 1] = AudioClip::FromFloat(-0.2f);
    }
    NewSource(clip)->Play();
    auto out = UpdateAndMix(4);
    // The tolerance is one 16-bit step, since values such as 0.1 are rounded when stored.
    EXPECT_THAT(out,
                ::testing::Pointwise(::testing::FloatNear(1.0f / 32768),
                                     std::vector<float>{0.1f, -0.2f, 0.2f, -0.2f, 0.3f, -0.2f, 0.4f, -0.2f}));
}

TEST_F(SoftwareMixerTest, LoopWrapsAndInterpolatesAcrossTheSeam) {
    constexpr size_t N = 100;
    auto* source = NewSource(RampClip(N));
    source->loop = true;
    source->Play();
    auto out = UpdateAndMix(350);
    for (size_t k = 0; k < 350; ++k) ASSERT_FLOAT_EQ(out[2 * k], Ramp(static_cast<double>(k % N))) << k;
    SoftwareMixer::Get().Update();
    EXPECT_TRUE(source->isPlaying());
    // 350 frames are three full loops of 100 and 50 more, and time() gives the position within the
    // clip.
    EXPECT_FLOAT_EQ(source->time(), 50.0f / 48000.0f);

    // At half speed the frame between the last and the first blends the two.
    source->pitch = 0.5f;
    // Play on a source that is already playing starts again from the first frame.
    source->Play();
    out = UpdateAndMix(2 * N + 2);
    // Output frame 199 reads position 99.5, halfway between the last clip frame, 100 / 1024, and
    // the first, 1 / 1024, giving 50.5 / 1024. Frame 200 is back at the start.
    EXPECT_FLOAT_EQ(out[2 * (2 * N - 1)], (Ramp(N - 1.0) + Ramp(0.0)) / 2);
    EXPECT_FLOAT_EQ(out[2 * (2 * N)], Ramp(0.0));
}

TEST_F(SoftwareMixerTest, OneShotsAddUpFollowTheSourceAndDoNotCountAsPlaying) {
    // The source has no clip of its own; one-shots bring theirs.
    auto* source = NewSource();
    source->outputAudioMixerGroup = Group("SFX");
    auto blip = MakeClip(50, [](size_t) { return 0.25f; });
    source->PlayOneShot(blip, 0.5f);
    auto out = UpdateAndMix(20);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(out[0], 0.25f * 0.5f * Db(-6));

    source->PlayOneShot(blip, 1.0f);  // overlaps the first for its last 30 frames
    out = UpdateAndMix(60);
    // The first one-shot has 30 of its 50 frames left, so frame 29 is the last with both: 0.25 *
    // (0.5 + 1). From frame 30 only the second sounds, and it ends before frame 50.
    EXPECT_FLOAT_EQ(out[2 * 29], 0.25f * 1.5f * Db(-6));
    EXPECT_FLOAT_EQ(out[2 * 30], 0.25f * 1.0f * Db(-6));
    EXPECT_FLOAT_EQ(out[2 * 50], 0.0f);

    source->PlayOneShot(blip);
    source->Stop();  // stops one-shots too
    out = UpdateAndMix(10);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

// The delay counts output frames from the first block after the request, whatever the block size.
TEST_F(SoftwareMixerTest, PlayDelayedStartsOnTheSameFrameForAnyBlockSize) {
    auto mixOnce = [&](size_t block) {
        SoftwareMixer::Get().Reset();
        auto* source = NewSource(RampClip(100));
        source->PlayDelayed(0.001f);  // 48 frames
        // Update runs once per run and only Mix after it, so the delay must be counted down inside
        // Mix and carried over from block to block.
        SoftwareMixer::Get().Update();
        EXPECT_TRUE(source->isPlaying()) << "a delayed source counts as playing";
        std::vector<float> all;
        for (size_t done = 0; done < 200; done += block) {
            auto part = Mix(block);
            all.insert(all.end(), part.begin(), part.end());
        }
        // Blocks of 7 overshoot to 203 frames; cutting to 400 values leaves 200 stereo frames for
        // every block size.
        all.resize(400);
        return all;
    };
    auto whole = mixOnce(200);
    EXPECT_FLOAT_EQ(whole[2 * 47], 0.0f);
    // After the delay of 48 frames, the 100 clip frames fill output frames 48 to 147.
    EXPECT_FLOAT_EQ(whole[2 * 48], Ramp(0.0));
    EXPECT_FLOAT_EQ(whole[2 * 147], Ramp(99.0));
    EXPECT_FLOAT_EQ(whole[2 * 148], 0.0f);
    // Compared exactly, without tolerance: splitting the output into blocks must not change a
    // single sample.
    EXPECT_EQ(mixOnce(7), whole);
    EXPECT_EQ(mixOnce(1), whole);
}

TEST_F(SoftwareMixerTest, MutedSourceKeepsItsPlaceSilently) {
    auto* source = NewSource(RampClip(100));
    source->mute = true;
    source->Play();
    auto out = UpdateAndMix(60);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
    source->mute = false;
    out = UpdateAndMix(1);
    // The 60 muted frames still moved the position on, so sound returns at clip frame 60, not at
    // the start.
    EXPECT_FLOAT_EQ(out[0], Ramp(60.0));
    // time() shows the position at the last Update, which ran before the final frame was mixed:
    // 60, not 61.
    EXPECT_FLOAT_EQ(source->time(), 60.0f / 48000.0f);
}

TEST_F(SoftwareMixerTest, PauseHoldsThePositionAndUnPauseResumes) {
    auto* source = NewSource(RampClip(100));
    source->Play();
    UpdateAndMix(10);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    auto out = UpdateAndMix(10);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    source->UnPause();
    // The ten frames mixed during the pause did not move the position, so reading goes on at clip
    // frame 10.
    out = UpdateAndMix(1);
    EXPECT_FLOAT_EQ(out[0], Ramp(10.0));
    EXPECT_TRUE(source->isPlaying());
}

// Group gains multiply down the tree; a parameter change is heard from the first block after Update.
TEST_F(SoftwareMixerTest, ExposedParametersChangeGroupGainAtTheNextUpdate) {
    // A constant clip, so any change in the output comes from the gain alone.
    auto* source = NewSource(MakeClip(1000, [](size_t) { return 0.5f; }));
    source->outputAudioMixerGroup = Group("Glitch");
    source->Play();
    EXPECT_FLOAT_EQ(UpdateAndMix(1)[0], 0.5f * Db(-6));

    ASSERT_TRUE(mixer->SetFloat("SoundEffectVolume", -20.0f));
    ASSERT_TRUE(mixer->SetFloat("MasterVolume", -6.0f));
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.5f * Db(-6)) << "not yet handed over";
    // SFX at -20 dB and Master at -6 dB add up to -26 dB, a factor of about 0.05.
    EXPECT_NEAR(UpdateAndMix(1)[0], 0.5f * Db(-26), 1e-7);

    ASSERT_TRUE(mixer->SetFloat("SoundEffectVolume", -200.0f));
    float dB = 0.0f;
    ASSERT_TRUE(mixer->GetFloat("SoundEffectVolume", dB));
    EXPECT_FLOAT_EQ(dB, -80.0f) << "clamped to the mixer's floor";
}

// The mixer owns its share of the clip: a source gone mid-sound is silent after the next Update,
// and mixing in between touches nothing that was freed.
TEST_F(SoftwareMixerTest, SourceDestroyedWhilePlayingFallsSilent) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        auto* source = NewSource(MakeClip(1000, [](size_t) { return 0.5f; }));
        // Looping and 1000 frames long, the sound cannot end by itself within the few frames mixed
        // here, so the silence at the end comes from the destruction.
        source->loop = true;
        source->Play();
        source->PlayOneShot(source->clip);
        // Drops the source's reference to the clip, so the sound can go on only through what the
        // mixer holds itself.
        source->clip.reset();
        UpdateAndMix(10);
        if (immediate) {
            DestroyImmediate(source->gameObject());
            Mix(10);  // before any Update: the voice plays on from the mixer's own copy
        } else {
            Destroy(source->gameObject());
        }
        World::Get().FlushDestroys();  // frees the memory
        // The source's memory is gone but no Update has told the mixer yet, so this mix must not
        // reach back to the source.
        Mix(10);
        auto out = UpdateAndMix(10);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
    }
}

TEST_F(SoftwareMixerTest, SumIsClippedToFullScale) {
    // The three sources sum to 1.8, which is limited to 1.
    for (int i = 0; i < 3; ++i) NewSource(MakeClip(10, [](size_t) { return 0.6f; }))->Play();
    EXPECT_FLOAT_EQ(UpdateAndMix(1)[0], 1.0f);
}

// The device thread mixes while the game thread creates, plays, changes and destroys sources. Run
// under ThreadSanitizer this shows the hand-over is race free; under ASan, that nothing dangles.
TEST_F(SoftwareMixerTest, DeviceThreadMixesWhileTheGameThreadChangesSources) {
    auto clip = MakeClip(480, [](size_t) { return 0.5f; });
    std::atomic<bool> done{false};
    std::thread device([&] {
        std::vector<float> block(2 * 64);
        while (!done.load()) SoftwareMixer::Get().Mix(block.data(), 64);
    });
    std::vector<AudioSource*> sources;
    for (int frame = 0; frame < 300; ++frame) {
        auto* s = NewSource(clip);
        s->loop = frame % 2 == 0;
        s->Play();
        s->PlayOneShot(clip, 0.5f);
        sources.push_back(s);
        // Changes every live source in each frame, while the other thread may be in the middle of
        // a mix.
        for (auto* other : sources) other->volume = static_cast<float>(frame % 10) / 10.0f;
        if (sources.size() > 8) {
            // The oldest source goes once there are nine. Its pointer leaves the list at once, or
            // the volume loop of the next frame would write to a destroyed object.
            DestroyImmediate(sources.front()->gameObject());
            sources.erase(sources.begin());
        }
        SoftwareMixer::Get().Update();
        World::Get().FlushDestroys();
    }
    // The thread uses done by reference and must be joined before that goes out of scope; a
    // std::thread destroyed while still joinable ends the program.
    done = true;
    device.join();

    World::Get().Reset();
    SoftwareMixer::Get().Reset();
    auto* last = NewSource(clip);
    last->volume = 0.5f;
    last->Play();
    // Only the new source may be heard after the resets: 0.5 at volume 0.5 is 0.25, and a leftover
    // voice would add to it.
    EXPECT_FLOAT_EQ(UpdateAndMix(1)[0], 0.25f);
}

}  // namespace
}  // namespace engine::test
