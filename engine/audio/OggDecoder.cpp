#include "engine/audio/OggDecoder.h"

#include <climits>
#include <iterator>

#include "engine/resources/Resources.h"

// Debian's libstb already holds the implementation: declarations only.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw ResourceError("Audio clip \"" + path + "\": " + problem);
}

// Closes the decoder on every path out, including the throwing ones.
struct VorbisHandle {
    stb_vorbis* v;
    ~VorbisHandle() { stb_vorbis_close(v); }
};

}  // namespace

std::shared_ptr<AudioClip> DecodeOgg(std::string_view bytes, const std::string& path) {
    if (bytes.size() > static_cast<size_t>(INT_MAX))
        Fail(path, "the file is larger than 2 GB");
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<int>(bytes.size()), &error, nullptr);
    if (!v) {
        Fail(path, "not a readable Ogg Vorbis file (stb_vorbis error " + std::to_string(error) +
                       "); export it again as Ogg Vorbis or WAV");
    }
    VorbisHandle handle{v};
    stb_vorbis_info info = stb_vorbis_get_info(v);
    if (info.channels != 1 && info.channels != 2) {
        Fail(path,
             std::to_string(info.channels) + " channels are not supported; mix it down to mono or stereo");
    }

    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->channels = info.channels;
    clip->frequency = static_cast<int>(info.sample_rate);
    // The stated length is only a hint (it can be missing or wrong in a damaged file): decode until
    // the stream ends.
    clip->data.reserve(static_cast<size_t>(stb_vorbis_stream_length_in_samples(v)) *
                       static_cast<size_t>(info.channels));
    short block[4096];
    const int capacity = static_cast<int>(std::size(block)) / info.channels * info.channels;
    while (true) {
        int frames = stb_vorbis_get_samples_short_interleaved(v, info.channels, block, capacity);
        if (frames <= 0)
            break;
        clip->data.insert(clip->data.end(), block, block + frames * info.channels);
    }
    if (clip->data.empty())
        Fail(path, "the Ogg Vorbis stream holds no audio; export it again");
    return clip;
}

}  // namespace engine
