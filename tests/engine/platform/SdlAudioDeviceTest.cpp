/*
 * Runs the audio device on SDL drivers chosen by name and checks what comes out: samples in a
 * file, a log line, or silence on stderr. Each test sets the driver in the environment before it
 * builds the device, because SDL reads the variable when audio starts. In the sample test, sound
 * goes from a playing source through the shared software mixer to the device. Tear-down clears the
 * variables and the shared engine state and quits SDL, so the next test picks its own driver.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <SDL.h>

namespace engine {
namespace {

// The device runs on SDL's own drivers: "disk" writes exactly what the mixer produced to a file.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        World::Get().Reset();
        Time::Reset();
        SoftwareMixer::Get().Reset();
        SDL_Quit();
    }
};

TEST_F(SdlAudioDeviceTest, FeedsTheSoftwareMixerToTheDevice) {
    testing::TempDir dir;
    auto file = dir.path() / "out.f32";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    auto clip = std::make_shared<AudioClip>();
    clip->data.assign(SdlAudioDevice::RATE, AudioClip::FromFloat(0.25f));  // a second of mono at a quarter
    {
        SdlAudioDevice device;
        ASSERT_TRUE(device.open());
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = clip;
        source->Play();
        SoftwareMixer::Get().Update();
        // SDL feeds its driver from its own thread, so this sleep gives blocks time to reach the
        // file. The scope then ends, destroying the device before the file is read.
        SDL_Delay(150);
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    for (float v; in.read(reinterpret_cast<char*>(&v), sizeof v);) samples.push_back(v);
    ASSERT_FALSE(samples.empty()) << "nothing reached " << file;
    size_t quarter = 0;
    // Exact comparison works because 0.25 is a power of two and has no rounding error as a float.
    for (float v : samples) quarter += v == 0.25f ? 1 : 0;
    // Each mono sample appears once per channel, so one block of the clip gives 2 * BLOCK_FRAMES
    // matching values. Silence around it is allowed.
    EXPECT_GE(quarter, static_cast<size_t>(2 * SdlAudioDevice::BLOCK_FRAMES)) << "the clip, on both channels";
    EXPECT_EQ(samples.size() % 2, 0u) << "stereo frames";
}

TEST_F(SdlAudioDeviceTest, WithoutADeviceSaysSoOnceAndRunsSilentOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::LogCapture log;
    SdlAudioDevice device;
    EXPECT_TRUE(device.open());
    EXPECT_EQ(log.Count("Audio: no sound device"), 1u);
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
}

// Without a sound card ALSA would print its failed probes ("ALSA lib confmisc.c:767:...") on the
// terminal; the game's one log line is all a player sees.
TEST_F(SdlAudioDeviceTest, TheSoundLibrariesPrintNothingOfTheirOwn) {
    testing::TempDir dir;
    auto file = dir.path() / "stderr.txt";
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::fflush(stderr);
    // The redirect works on the descriptor, not on a C++ stream, so it also catches what C
    // libraries print. The duplicate is kept to restore stderr afterwards.
    int saved = dup(STDERR_FILENO);
    int into = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(into, 0);
    dup2(into, STDERR_FILENO);
    {
        testing::LogCapture log;
        SdlAudioDevice device;
        EXPECT_TRUE(device.open());
    }
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(into);
    std::ifstream in(file);
    std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}

}  // namespace
}  // namespace engine
