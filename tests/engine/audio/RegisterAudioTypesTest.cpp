/*
 * Loads clips, a mixer and a prefab by content path and checks that the registered audio types can
 * be found and set up from files. SetUpTestSuite registers the types once, while SetUp writes a
 * small content tree into a temporary directory for each test and makes it the resource root. The
 * last test points the root at the real content instead, to check the names the game depends on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RegisterSceneTypes.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class RegisterAudioTypesTest : public AudioTest {
protected:
    static void SetUpTestSuite() {
        RegisterAudioTypes();
        RegisterSceneTypes();
    }

    void SetUp() override {
        AudioTest::SetUp();
        fs::create_directories(root / "Sounds");
        fs::create_directories(root / "Audio Mixers");
        // The sample bytes are little-endian pairs: 00 40 is 16384 and 00 C0 is -16384, half of
        // full scale up and down.
        Write("Sounds/beep.wav", WavBytes(1, 1, 8000, 16, {0x00, 0x40, 0x00, 0xC0}));
        Write("Sounds/broken.wav", "RIFF....WAVEjunk");
        fs::copy_file(testing::FixturesDir() / "audio/two_tones_440_880.ogg", root / "Sounds/tones.ogg");
        Write("Audio Mixers/Small.json", R"({"kind": "mixer", "groups": {"name": "Master", "volume": -6}})");
        fs::create_directories(root / "prefabs");
        Write("prefabs/Speaker.json", R"({"kind": "prefab", "root": {"name": "Speaker", "components": [
                {"type": "AudioSource", "clip": "Sounds/beep", "volume": 0.5, "loop": true,
                 "outputMixer": "Audio Mixers/Small", "outputGroup": "Master"}]}})");
        Resources::SetRoot(root);
    }
    void TearDown() override {
        // The next test writes new files under the same content paths, so assets cached from this
        // directory must not carry over.
        Resources::ClearCache();
        AudioTest::TearDown();
    }
    void Write(const char* file, const std::string& bytes) {
        std::ofstream(root / file, std::ios::binary) << bytes;
    }

    // dir must be declared before root: members are initialized in this order, and root takes its
    // path from dir.
    testing::TempDir dir;
    fs::path root = dir.path();
};

TEST_F(RegisterAudioTypesTest, ResourcesLoadClipsAndMixersByContentPath) {
    // A content path has no extension, so the same form finds a .wav and an .ogg file, and a
    // backslash works like a slash.
    auto beep = Resources::Load<AudioClip>("Sounds\\beep");
    ASSERT_TRUE(beep);
    EXPECT_THAT(beep->data, ::testing::ElementsAre(16384, -16384));  // 0.5 and -0.5
    auto tones = Resources::Load<AudioClip>("Sounds/tones");
    ASSERT_TRUE(tones);
    EXPECT_EQ(tones->channels, 2);
    auto mixer = Resources::Load<AudioMixer>("Audio Mixers/Small");
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 1u);

    try {
        // The file starts like a WAV but has no valid content; the error must name the content
        // path that was asked for.
        Resources::Load<AudioClip>("Sounds/broken");
        FAIL() << "accepted";
    } catch (const ResourceError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Audio clip \"Sounds/broken\""));
    }
}

TEST_F(RegisterAudioTypesTest, AudioSourceIsKnownToSceneFiles) {
    const auto* entry = TypeRegistry::FindByName("AudioSource");
    ASSERT_TRUE(entry);
    // The cast checks that the entry creates a real AudioSource, not just that the name is taken.
    EXPECT_TRUE(dynamic_cast<AudioSource*>(entry->create().get()));
}

TEST_F(RegisterAudioTypesTest, SceneFilesSetEveryFieldAndPlayOnAwakeStartsTheClip) {
    auto prefab = Resources::Load<Prefab>("prefabs/Speaker");
    ASSERT_TRUE(prefab);
    auto* source = Instantiate(*prefab)->GetComponent<AudioSource>();
    ASSERT_TRUE(source);
    ASSERT_TRUE(source->outputAudioMixerGroup);
    // The prefab names the mixer and the group separately; together they must resolve to this one
    // group.
    EXPECT_EQ(source->outputAudioMixerGroup->path, "Master");
    // The prefab does not mention playing on awake, so this relies on the component's default. The
    // mix below then yields about 0.125, as -6 dB is a factor of about 0.501.
    EXPECT_TRUE(source->isPlaying());
    // beep frame 0 is 0.5; volume 0.5 at -6 dB.
    EXPECT_NEAR(UpdateAndMix(1)[0], 0.25f * std::pow(10.0f, -6.0f / 20.0f), 1e-6);
}

// The game's mixer: the volume settings and the glitch sound rely on these names.
TEST_F(RegisterAudioTypesTest, MainAudioMixerHasTheGroupsAndParametersTheGameUses) {
    Resources::SetRoot(testing::SourceDir() / "content");
    auto mixer = Resources::Load<AudioMixer>("Audio Mixers/Main Audio Mixer");
    ASSERT_TRUE(mixer);
    float dB = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("BGMVolume", dB));
    EXPECT_TRUE(mixer->GetFloat("SoundEffectVolume", dB));
    EXPECT_FALSE(mixer->FindMatchingGroups("Glitch").empty());
}

}  // namespace
}  // namespace engine::test
