/*
 * Checks how volume sliders become mixer decibels and how the chosen values survive a restart. The
 * conversion is tested alone from a table; the other cases run a manager over the real mixer
 * asset, set sliders, and read back both the mixer parameter and the stored value. What is stored
 * is the slider position, not the decibels, and a manager applies it during its first frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/presentation/AudioMixerManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/registry/ComponentRegistry.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::testing::EngineHarness;
using engine::testing::SourceDir;

struct GainCase {
    float slider;
    float dB;
};

class VolumeGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(VolumeGain, SliderValueToDecibels) {
    EXPECT_NEAR(AudioMixerManager::Gain(GetParam().slider), GetParam().dB, 0.01f) << GetParam().slider;
}

// The first three rows fit 10 ln(v x 255/256 + 1/256): 0 gives 10 ln(1/256) = -55.45. At 2 that
// would give only 6.9, so values above 1 follow another rule.
INSTANTIATE_TEST_SUITE_P(Sliders, VolumeGain,
                         ::testing::Values(GainCase{0.0f, -55.45f}, GainCase{0.5f, -6.89f},
                                           GainCase{1.0f, 0.0f}, GainCase{2.0f, 15.0f}));

// The game's mixer with a manager over it, as a scene with one starts.
class Volumes : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        h.LoadScene("Engine Check");
    }
    AudioMixerManager& StartManager() {
        engine::Resources::ClearCache();  // a new run reads the mixer's authored levels again
        GameObject* go = engine::GameObject::Create("Audio Mixer Manager");
        auto* m = go->AddComponent<AudioMixerManager>();
        // Assigned before the first Step, in which the stored levels reach the mixer.
        m->audioMixer = engine::Resources::Load<engine::AudioMixer>("Audio Mixers/Main Audio Mixer");
        h.Step();
        return *m;
    }
    float Level(AudioMixerManager& m, const char* parameter) {
        // Matches no level the tests expect, so a lookup that leaves it untouched fails the
        // comparison too.
        float dB = 99.0f;
        EXPECT_TRUE(m.audioMixer->GetFloat(parameter, dB)) << parameter;
        return dB;
    }
    using GameObject = engine::GameObject;
    EngineHarness h{SourceDir() / "content", 0.05};
};

TEST_F(Volumes, ASliderPulledFullyDownStaysDownAfterARestart) {
    AudioMixerManager& first = StartManager();
    first.SetBGMVolume(0.0f);
    first.SetSoundEffectVolume(0.5f);
    EXPECT_EQ(Level(first, "BGMVolume"), engine::AudioMixer::MIN_DB) << "silent, not 55 dB down";
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<float>(SaveAndLoad::BGM_VOLUME), 0.0f);
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<float>(SaveAndLoad::SOUND_EFFECT_VOLUME), 0.5f);

    // Types, scene and manager are set up anew; only the stored values link the two runs, and the
    // first manager must not be used from here on.
    h.Restart();
    RegisterGameTypes();
    h.LoadScene("Engine Check");
    AudioMixerManager& second = StartManager();
    EXPECT_EQ(Level(second, "BGMVolume"), engine::AudioMixer::MIN_DB);
    EXPECT_NEAR(Level(second, "SoundEffectVolume"), -6.89f, 0.01f);
}

TEST_F(Volumes, ANeverStoredChannelKeepsTheMixersAuthoredLevel) {
    AudioMixerManager& m = StartManager();
    EXPECT_EQ(Level(m, "BGMVolume"), 0.0f);
    EXPECT_EQ(Level(m, "SoundEffectVolume"), 0.0f);
    m.SetSoundEffectVolume(2.0f);
    EXPECT_NEAR(Level(m, "SoundEffectVolume"), 15.0f, 0.001f);
    // Setting one channel must not store the other, or its authored level would be replaced at the
    // next start.
    EXPECT_FALSE(engine::Prefs::HasKey(SaveAndLoad::BGM_VOLUME));
}

}  // namespace
}  // namespace game
