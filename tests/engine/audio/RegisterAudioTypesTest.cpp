#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "tests/engine/audio/WavBytes.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const fs::path SOURCE_DIR = std::getenv("QV_SOURCE_DIR") ? std::getenv("QV_SOURCE_DIR") : ".";

class RegisterAudioTypesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterAudioTypes(); }

    void SetUp() override {
        fs::create_directories(root / "Sounds");
        fs::create_directories(root / "Audio Mixers");
        Write("Sounds/beep.wav", WavBytes(1, 1, 8000, 16, {0x00, 0x40, 0x00, 0xC0}));
        Write("Sounds/broken.wav", "RIFF....WAVEjunk");
        fs::copy_file(SOURCE_DIR / "tests/fixtures/audio/two_tones_440_880.ogg", root / "Sounds/tones.ogg");
        Write("Audio Mixers/Small.json", R"({"kind": "mixer", "groups": {"name": "Master"}})");
        Resources::SetRoot(root);
    }
    void TearDown() override {
        Resources::ClearCache();
        fs::remove_all(root);
    }
    void Write(const char* file, const std::string& bytes) {
        std::ofstream(root / file, std::ios::binary) << bytes;
    }

    fs::path root = fs::temp_directory_path() / ("qv_audio_test_" + std::to_string(getpid()));
};

TEST_F(RegisterAudioTypesTest, ResourcesLoadClipsAndMixersByContentPath) {
    auto beep = Resources::Load<AudioClip>("Sounds\\beep");
    ASSERT_TRUE(beep);
    EXPECT_THAT(beep->data, ::testing::ElementsAre(0.5f, -0.5f));
    auto tones = Resources::Load<AudioClip>("Sounds/tones");
    ASSERT_TRUE(tones);
    EXPECT_EQ(tones->channels, 2);
    auto mixer = Resources::Load<AudioMixer>("Audio Mixers/Small");
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 1u);

    try {
        Resources::Load<AudioClip>("Sounds/broken");
        FAIL() << "accepted";
    } catch (const ResourceError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Audio clip \"Sounds/broken\""));
    }
}

TEST_F(RegisterAudioTypesTest, AudioSourceIsKnownToSceneFiles) {
    const auto* entry = TypeRegistry::FindByName("AudioSource");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(dynamic_cast<AudioSource*>(entry->create().get()));
}

// The game's mixer: the volume settings and the glitch sound rely on these names.
TEST_F(RegisterAudioTypesTest, MainAudioMixerHasTheGroupsAndParametersTheGameUses) {
    Resources::SetRoot(SOURCE_DIR / "content");
    auto mixer = Resources::Load<AudioMixer>("Audio Mixers/Main Audio Mixer");
    ASSERT_TRUE(mixer);
    float dB = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("BGMVolume", dB));
    EXPECT_TRUE(mixer->GetFloat("SoundEffectVolume", dB));
    EXPECT_FALSE(mixer->FindMatchingGroups("Glitch").empty());
}

}  // namespace
}  // namespace engine::test
