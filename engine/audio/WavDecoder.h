#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Decodes a RIFF/WAVE file: PCM 8, 16, 24 or 32-bit integers or 32-bit IEEE floats (plain or
// WAVE_FORMAT_EXTENSIBLE), mono or stereo. Anything else, or a damaged file, is a ResourceError that
// names `path` (the content path), what is wrong and how to fix it.
std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, const std::string& path);

}  // namespace engine
