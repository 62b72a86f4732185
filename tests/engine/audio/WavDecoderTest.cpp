/*
 * Checks DecodeWav against byte strings that WavBytes builds in memory. One table pairs
 * well-formed input with the float samples it must give, and another pairs broken input with part
 * of the error message it must raise. Rows run as separate tests named after their name field, so
 * a failure points at one format or one fault. A further test covers stepping over chunks that
 * hold no sound.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/WavDecoder.h"
#include "engine/resources/Resources.h"
#include "tests/engine/audio/WavBytes.h"

namespace engine::test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::FloatEq;
using ::testing::HasSubstr;
using ::testing::Pointwise;

// The name ends up in the test's name, so it must be unique within the table and use only
// characters googletest accepts there.
struct FormatCase {
    const char* name;
    uint16_t tag;
    uint16_t channels;
    uint16_t bits;
    std::vector<uint8_t> samples;  // little-endian sample bytes, interleaved
    // Interleaved like the bytes, so its length must be a multiple of channels.
    std::vector<float> expected;
};

// The clip's samples as the mixer reads them.
std::vector<float> Samples(const AudioClip& clip) {
    std::vector<float> out;
    for (size_t i = 0; i < clip.data.size(); ++i) out.push_back(clip.At(i));
    return out;
}

class WavFormats : public ::testing::TestWithParam<FormatCase> {};

// Every format ends as 16-bit samples: the widest round to the nearest, the loudest held below 1.
TEST_P(WavFormats, DecodesTo16Bits) {
    const FormatCase& c = GetParam();
    auto clip = DecodeWav(WavBytes(c.tag, c.channels, 22050, c.bits, c.samples), "Sounds/case");
    EXPECT_EQ(clip->channels, c.channels);
    EXPECT_EQ(clip->frequency, 22050);
    // The clip counts samples per channel: the four values of Pcm16Stereo over 2 channels give 2.
    EXPECT_EQ(clip->samples(), c.expected.size() / c.channels);
    EXPECT_EQ(clip->path, "Sounds/case");
    EXPECT_THAT(Samples(*clip), Pointwise(FloatEq(), c.expected));
}

// 8-bit input is unsigned with silence at 0x80, so 0xFF gives (255 - 128) / 128. The 24-bit peak
// 0x7FFFFF is 8388607; divided by 256 it is 32767.996, which would round to 32768 and overflow 16
// bits, so 32767 is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavFormats,
    ::testing::Values(
        FormatCase{"Pcm8Mono", 1, 1, 8, {0x00, 0x80, 0xFF}, {-1.0f, 0.0f, 127.0f / 128.0f}},
        FormatCase{"Pcm16Stereo",
                   1,
                   2,
                   16,
                   {0x00, 0x80, 0xFF, 0x7F, 0x00, 0x40, 0xFF, 0xFF},
                   {-1.0f, 32767.0f / 32768.0f, 0.5f, -1.0f / 32768.0f}},
        FormatCase{"Pcm24Mono",
                   1,
                   1,
                   24,
                   {0x00, 0x00, 0x80, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0xC0},
                   {-1.0f, 32767.0f / 32768.0f, -0.5f}},
        FormatCase{"Pcm32Stereo", 1, 2, 32, {0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x40}, {-1.0f, 0.5f}},
        FormatCase{"Float32Mono", 3, 1, 32, {0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x80, 0xBE}, {0.5f, -0.25f}},
        FormatCase{"Extensible16Mono", 0xFFFE, 1, 16, {0x00, 0xC0}, {-0.5f}}),
    [](const auto& c) { return std::string(c.param.name); });

// The LIST body has 3 bytes and its size field says 3, but a pad byte follows. A reader that moved
// on by 3 would start the next chunk on the pad and miss "data".
TEST(WavDecoder, SkipsOtherChunksIncludingOddSizedOnes) {
    std::string bytes = WavBytes(1, 1, 8000, 16, {0x00, 0x40}, {{"LIST", std::string(3, 'x')}});
    auto clip = DecodeWav(bytes, "Sounds/tagged");
    EXPECT_THAT(Samples(*clip), ElementsAreArray({0.5f}));
}

struct MalformedCase {
    const char* name;
    std::string bytes;
    const char* message;
};

// Cuts the tail but leaves the size fields as written, so they claim more than is there. The drop
// must not exceed the length, or the subtraction wraps and nothing is cut.
std::string Truncated(std::string bytes, size_t drop) {
    return bytes.substr(0, bytes.size() - drop);
}
std::string WithByte(std::string bytes, size_t at, char value) {
    bytes[at] = value;
    return bytes;
}

class MalformedWav : public ::testing::TestWithParam<MalformedCase> {};

// Every refusal names the content path and what is wrong.
TEST_P(MalformedWav, IsRefusedNamingThePath) {
    // Caught by hand because the message is checked as well as the type; FAIL covers the case
    // where nothing is thrown.
    try {
        DecodeWav(GetParam().bytes, "Sounds/Retro UI Sounds/Select/ui_select_1");
        FAIL() << "accepted";
    } catch (const ResourceError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Audio clip \"Sounds/Retro UI Sounds/Select/ui_select_1\": "));
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
    }
}

const std::vector<uint8_t> TWO_FRAMES{1, 2, 3, 4};

// Apart from its one fault a row should be plausible, so that the intended check is the one that
// answers. An empty data chunk is just its 8-byte header, so NoData drops 8. Byte 32 is the low
// byte of block align: 12 bytes of RIFF header, 8 of chunk header, then tag, channels, rate and
// byte rate take 12 more.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedWav,
    ::testing::Values(
        MalformedCase{"Empty", "", "not a RIFF/WAVE file"},
        MalformedCase{"Mp3", "ID3\x03" + std::string(40, '\0'), "not a RIFF/WAVE file"},
        MalformedCase{"TruncatedData", Truncated(WavBytes(1, 1, 8000, 16, TWO_FRAMES), 1),
                      "claims 4 bytes but only 3 follow; the file is truncated"},
        MalformedCase{"PartialFrame", WavBytes(1, 2, 8000, 16, {1, 2, 3, 4, 5, 6}),
                      "not a whole number of 4-byte frames"},
        MalformedCase{"NoFormat", WavBytes(0, 0, 0, 0, TWO_FRAMES, {}, false), "no \"fmt \" chunk"},
        MalformedCase{"NoData", Truncated(WavBytes(1, 1, 8000, 16, {}), 8), "no \"data\" chunk"},
        MalformedCase{"Adpcm", WavBytes(2, 1, 8000, 16, TWO_FRAMES), "format tag 2 is not supported"},
        MalformedCase{"TwelveBit", WavBytes(1, 1, 8000, 12, TWO_FRAMES),
                      "12-bit PCM samples are not supported"},
        MalformedCase{"Float64", WavBytes(3, 1, 8000, 64, std::vector<uint8_t>(8)),
                      "64-bit float samples are not supported"},
        MalformedCase{"SixChannels", WavBytes(1, 6, 8000, 16, std::vector<uint8_t>(12)),
                      "6 channels are not supported; mix it down"},
        MalformedCase{"ZeroRate", WavBytes(1, 1, 0, 16, TWO_FRAMES), "sample rate 0 is out of range"},
        MalformedCase{"BadBlockAlign", WithByte(WavBytes(1, 1, 8000, 16, TWO_FRAMES), 32, 4),
                      "block align 4 does not match 1 channels of 16 bits"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace engine::test
