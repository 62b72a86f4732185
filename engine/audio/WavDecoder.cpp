/*
 * Turns the bytes of a WAV file into a clip of 16-bit samples. DecodeWav walks the chunks once,
 * keeping the parsed format and a view of the sample bytes, and converts only after the walk, so
 * the two chunks may come in either order. ReadFormat rejects every layout that DecodeSample
 * cannot handle, which is why the later steps divide by header values and pick a conversion
 * without checking again. Each problem found ends in Fail, which throws and never returns.
 */
#include "engine/audio/WavDecoder.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/resources/Resources.h"

namespace engine {

namespace {

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_FLOAT = 3;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

// ReadFormat fills this by position, so the order of the fields must match its initialiser.
struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

// Builds the value from little-endian bytes, so neither alignment nor the host's byte order
// matters: 44 AC 00 00 in hex gives 44100. The caller must make sure that four bytes exist at
// `at`.
uint32_t ReadU32(std::string_view b, size_t at) {
    // Going through unsigned char first keeps bytes of 0x80 and above from being sign-extended
    // into the higher bits.
    auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return u(0) | (u(1) << 8) | (u(2) << 16) | (u(3) << 24);
}

uint16_t ReadU16(std::string_view b, size_t at) {
    auto u = [&](size_t i) { return static_cast<uint16_t>(static_cast<unsigned char>(b[at + i])); };
    return static_cast<uint16_t>(u(0) | (u(1) << 8));
}

[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw ResourceError("Audio clip \"" + path + "\": " + problem);
}

Format ReadFormat(std::string_view chunk, const std::string& path) {
    if (chunk.size() < 16)
        Fail(path, "the \"fmt \" chunk is " + std::to_string(chunk.size()) + " bytes, less than 16");
    // The four bytes at offset 8, the average byte rate, are skipped: nothing here needs them.
    Format f{ReadU16(chunk, 0), ReadU16(chunk, 2), ReadU32(chunk, 4), ReadU16(chunk, 12), ReadU16(chunk, 14)};
    if (f.tag == FORMAT_EXTENSIBLE) {
        // The real format is the first two bytes of the sub-format GUID, after cbSize, valid bits and mask.
        if (chunk.size() < 26)
            Fail(path, "the extensible \"fmt \" chunk is too short for its sub-format");
        f.tag = ReadU16(chunk, 24);
    }
    if (f.tag != FORMAT_PCM && f.tag != FORMAT_FLOAT) {
        Fail(path,
             "format tag " + std::to_string(f.tag) +
                 " is not supported; save it as PCM (8, 16, 24, 32-bit) or 32-bit float WAV, or as OGG");
    }
    bool bitsOk =
        f.tag == FORMAT_FLOAT ? f.bits == 32 : (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    if (!bitsOk) {
        Fail(path, std::to_string(f.bits) + "-bit " + (f.tag == FORMAT_FLOAT ? "float" : "PCM") +
                       " samples are not supported; save it as 16-bit PCM");
    }
    if (f.channels != 1 && f.channels != 2) {
        Fail(path, std::to_string(f.channels) + " channels are not supported; mix it down to mono or stereo");
    }
    // The lower bound matters to playback, where the mixer divides a position by the clip's
    // frequency.
    if (f.sampleRate == 0 || f.sampleRate > 384000) {
        Fail(path, "sample rate " + std::to_string(f.sampleRate) + " is out of range 1..384000");
    }
    // Stereo 24-bit must state 2 * 3 = 6. Passing this check also means blockAlign is never 0,
    // which the remainder in DecodeWav depends on.
    if (f.blockAlign != f.channels * (f.bits / 8)) {
        Fail(path, "block align " + std::to_string(f.blockAlign) + " does not match " +
                       std::to_string(f.channels) + " channels of " + std::to_string(f.bits) +
                       " bits; the header is damaged");
    }
    return f;
}

// Reads one sample at `p` and scales integers to -1..1, with 1 itself just out of reach. Float
// samples are returned as stored, even outside that range.
float DecodeSample(const unsigned char* p, const Format& f) {
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
            // about 0.992.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<int16_t>(p[0] | (p[1] << 8))) / 32768.0f;
        case 24: {
            // Into the top of an int32 so the sign comes along.
            auto v = static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 8) |
                                          (static_cast<uint32_t>(p[1]) << 16) |
                                          (static_cast<uint32_t>(p[2]) << 24));
            // The low byte is zero, so dividing by 256 is exact: FF FF FF becomes -256, then -1,
            // the smallest negative step.
            return static_cast<float>(v / 256) / 8388608.0f;
        }
        default: {
            // ReadFormat leaves only 32 bits for this case. The top byte is widened to unsigned
            // because shifting 0x80 or more by 24 would overflow an int.
            uint32_t u = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
            if (f.tag == FORMAT_FLOAT) {
                float v;
                // Copies the bit pattern; a cast would convert the number instead.
                std::memcpy(&v, &u, sizeof v);
                return v;
            }
            return static_cast<float>(static_cast<double>(static_cast<int32_t>(u)) / 2147483648.0);
        }
    }
}

}  // namespace

std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, const std::string& path) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        Fail(path, "not a RIFF/WAVE file; save it as WAV or OGG");
    }
    std::optional<Format> format;
    std::optional<std::string_view> data;
    size_t at = 12;
    // Fewer than 8 bytes left cannot hold a chunk header and are ignored. The condition also keeps
    // the subtraction below from wrapping under zero.
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        uint32_t size = ReadU32(bytes, at + 4);
        if (size > bytes.size() - at - 8) {
            Fail(path, "the \"" + std::string(id) + "\" chunk claims " + std::to_string(size) +
                           " bytes but only " + std::to_string(bytes.size() - at - 8) +
                           " follow; the file is truncated");
        }
        std::string_view body = bytes.substr(at + 8, size);
        // Other chunks are stepped over, and if one of these two appears again the later one wins.
        if (id == "fmt ") {
            format = ReadFormat(body, path);
        } else if (id == "data") {
            data = body;
        }
        // A 5-byte chunk moves on by 8 + 5 + 1 = 14. If the final pad byte is absent, `at` lands
        // past the end and the loop simply stops.
        at += 8 + size + (size & 1);  // chunks are padded to an even size
    }
    if (!format)
        Fail(path, "no \"fmt \" chunk; the file is damaged");
    if (!data)
        Fail(path, "no \"data\" chunk; the file is damaged");
    // An empty data chunk passes and yields a clip without samples, which the mixer treats as
    // nothing to play.
    if (data->size() % format->blockAlign != 0) {
        Fail(path, "the data chunk (" + std::to_string(data->size()) + " bytes) is not a whole number of " +
                       std::to_string(format->blockAlign) + "-byte frames; the file is truncated");
    }

    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->channels = format->channels;
    clip->frequency = static_cast<int>(format->sampleRate);
    size_t bytesPerSample = format->bits / 8;
    // Counts single values, not frames: 400 bytes of 16-bit stereo are 200 values in 100 frames,
    // kept interleaved as in the file.
    size_t count = data->size() / bytesPerSample;
    clip->data.resize(count);
    const auto* p = reinterpret_cast<const unsigned char*>(data->data());
    for (size_t i = 0; i < count; ++i)
        clip->data[i] = AudioClip::FromFloat(DecodeSample(p + i * bytesPerSample, *format));
    return clip;
}

}  // namespace engine
