#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Decodes an Ogg Vorbis file, mono or stereo, with stb_vorbis. A damaged file or one with more
// channels is a ResourceError that names `path` (the content path).
std::shared_ptr<AudioClip> DecodeOgg(std::string_view bytes, const std::string& path);

}  // namespace engine
