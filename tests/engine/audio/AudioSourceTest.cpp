/*
 * Checks when an audio source plays, when it falls silent and which mixer group it feeds, by
 * reading its playing flag, the mixed samples and the captured log. Sources are either created
 * live or built like loaded ones, with their fields set before they wake. The clips are ramps in
 * which each frame has its own non-zero value, so a single mixed sample tells both whether a
 * source is heard and from which frame.
 */
#include <functional>

#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/support/LogCapture.h"

namespace engine::test {
namespace {

class AudioSourceTest : public AudioTest {
protected:
    // A source built the way the scene loader builds one: fields first, then Awake and OnEnable.
    AudioSource* LoadedSource(const std::function<void(AudioSource&)>& fields) {
        AudioSource* source = nullptr;
        GameObject* go = nullptr;
        {
            // While this scope is open the new object's Awake and OnEnable are held back, so the
            // fields are in place when they run. The inner block closes the scope before Awaken()
            // is called.
            World::ConstructionScope scope;
            go = GameObject::Create("Speaker");
            source = go->AddComponent<AudioSource>();
            fields(*source);
        }
        World::Get().Awaken(go);
        return source;
    }

    testing::LogCapture log;
};

TEST_F(AudioSourceTest, PlayOnAwakePlaysWheneverEnabledAndDisablingStops) {
    // playOnAwake is left at its default, which is on; the quiet source below has to switch it
    // off.
    auto* source = LoadedSource([](AudioSource& s) { s.clip = RampClip(1000); });
    EXPECT_TRUE(source->isPlaying());
    // Moves on to frame 5, so that resuming there (6/1024) can be told from starting over (1/1024)
    // below.
    UpdateAndMix(5);

    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // The buffer is filled with -9 beforehand, so a 0 here is silence that the mixer wrote.
    EXPECT_FLOAT_EQ(UpdateAndMix(1)[0], 0.0f);

    source->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(UpdateAndMix(1)[0], Ramp(0.0)) << "enabled again: from the start";

    auto* quiet = LoadedSource([](AudioSource& s) {
        s.clip = RampClip(10);
        s.playOnAwake = false;
    });
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlayAndSaysWhy) {
    auto* source = NewSource(RampClip(10));
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(source->clip);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(UpdateAndMix(1)[0], 0.0f);
    // One line for each of the two refused calls, Play() and PlayOneShot(), both naming the
    // object.
    EXPECT_EQ(log.Count("Speaker ("), 2u);
    EXPECT_EQ(log.Count("): cannot play a disabled audio source; enable it and its object first"), 2u);
}

// Play with no clip is how "play whatever it holds, or nothing" reads: it only stops.
TEST_F(AudioSourceTest, PlayWithoutClipStopsWhatPlayed) {
    auto* source = NewSource(RampClip(1000));
    source->Play();
    UpdateAndMix(5);
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(UpdateAndMix(1)[0], 0.0f);
}

TEST_F(AudioSourceTest, SceneFieldsNameTheOutputGroupByMixerAndPath) {
    auto mixer = AudioMixer::FromJson(R"({"kind": "mixer", "groups": {"name": "Master", "children": [
                                           {"name": "SFX", "children": [{"name": "Glitch"}]}]}})",
                                      "Audio Mixers/Main Audio Mixer");
    auto* routed = LoadedSource([&](AudioSource& s) {
        s.outputMixer = mixer;
        // Part of a path is enough; waking the source turns it into the matching group.
        s.outputGroup = "Glitch";
    });
    ASSERT_TRUE(routed->outputAudioMixerGroup);
    EXPECT_EQ(routed->outputAudioMixerGroup->path, "Master/SFX/Glitch");
    // With a mixer but no group name, the output goes to the root group.
    EXPECT_EQ(LoadedSource([&](AudioSource& s) { s.outputMixer = mixer; })->outputAudioMixerGroup->path,
              "Master");

    auto* lost = LoadedSource([&](AudioSource& s) {
        s.outputMixer = mixer;
        s.outputGroup = "Voices";
    });
    // A name that matches nothing does not fall back to Master: the source is left without a group
    // and the log says why.
    EXPECT_FALSE(lost->outputAudioMixerGroup);
    EXPECT_TRUE(
        log.Contains("outputGroup \"Voices\" matches no group of the audio mixer "
                     "\"Audio Mixers/Main Audio Mixer\"; name one of its groups"));
}

}  // namespace
}  // namespace engine::test
