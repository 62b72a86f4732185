/*
 * Decodes a short stereo Vorbis file and checks it by measurement, since lossy coding does not
 * give back exact samples. Each side carries its own tone, so counting sign changes per channel
 * also reveals swapped sides. Damaged input must end in a ResourceError that names the clip.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/OggDecoder.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

// Made with: sox -n -r 22050 -c 2 -C 0 two_tones_440_880.ogg synth 0.25 sine 440 sine 880 vol 0.5
std::string TwoTones() {
    // A file that cannot be opened yields an empty string, which the decoding test reports as a
    // missing fixture.
    std::ifstream in(testing::FixturesDir() / "audio" / "two_tones_440_880.ogg", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int ZeroCrossings(const std::vector<int16_t>& data, size_t channel) {
    int crossings = 0;
    // Samples are interleaved in pairs, so i - 2 is the previous sample of the same channel. Zero
    // counts as positive: 5, 0, -3, 2 has two crossings.
    for (size_t i = channel + 2; i < data.size(); i += 2) crossings += (data[i - 2] < 0) != (data[i] < 0);
    return crossings;
}

double Rms(const std::vector<int16_t>& data, size_t channel) {
    double sum = 0.0;
    for (size_t i = channel; i < data.size(); i += 2)
        sum += std::pow(static_cast<double>(data[i]) / 32768.0, 2);
    // Half the samples belong to each channel, hence size / 2.
    return std::sqrt(sum / static_cast<double>(data.size() / 2));
}

TEST(OggDecoder, DecodesStereoVorbisWithChannelsInOrder) {
    std::string bytes = TwoTones();
    ASSERT_FALSE(bytes.empty()) << "fixture missing";
    auto clip = DecodeOgg(bytes, "Sounds/two tones");
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, 22050);
    // 0.25 s at 22050 Hz is 5512.5 frames. samples() counts frames, not the values of both
    // channels together.
    EXPECT_EQ(clip->samples(), 5512u);
    EXPECT_NEAR(clip->length(), 0.25f, 1e-3f);
    // 440 Hz and 880 Hz over 0.25 s: 220 and 440 sign changes.
    EXPECT_NEAR(ZeroCrossings(clip->data, 0), 220, 4);
    EXPECT_NEAR(ZeroCrossings(clip->data, 1), 440, 4);
    // Sines of amplitude 0.5: RMS 0.5 / sqrt(2) on each side (peaks overshoot in lossy coding).
    for (size_t channel : {0u, 1u})
        EXPECT_NEAR(Rms(clip->data, channel), 0.3536, 0.01) << "channel " << channel;
}

TEST(OggDecoder, DamagedFileIsRefusedNamingThePath) {
    for (std::string bytes : {std::string("OggS not really"), TwoTones().substr(0, 200)}) {
        try {
            DecodeOgg(bytes, "Sounds/Heartbeat");
            FAIL() << "accepted " << bytes.size() << " bytes";
        } catch (const ResourceError& e) {
            EXPECT_THAT(e.what(), HasSubstr("Audio clip \"Sounds/Heartbeat\": "));
        }
    }
}

}  // namespace
}  // namespace engine::test
