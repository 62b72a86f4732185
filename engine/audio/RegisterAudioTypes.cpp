/*
 * Hooks audio into the engine's type and resource tables: one component type for scene files, and
 * two loaders that turn a file's bytes into an AudioClip or an AudioMixer.
 */
#include "engine/audio/RegisterAudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/Resources.h"

namespace engine {

void RegisterAudioTypes() {
    TypeRegistry::Register<AudioSource>("AudioSource");
    Resources::RegisterLoader({typeid(AudioClip),
                               "audio clip",
                               {".wav", ".ogg"},
                               "",
                               [](const ResourceFile& f) -> std::shared_ptr<Resource> {
                                   // Whatever is not ".ogg" falls through to the WAV decoder, so
                                   // an extension added to the list above needs its own branch
                                   // here, or its bytes fail there as not being a RIFF/WAVE file.
                                   if (f.file.extension() == ".ogg")
                                       return DecodeOgg(f.bytes, f.path);
                                   return DecodeWav(f.bytes, f.path);
                               }});
    Resources::RegisterLoader({typeid(AudioMixer),
                               "audio mixer",
                               {".json"},
                               "mixer",
                               [](const ResourceFile& f) -> std::shared_ptr<Resource> {
                                   return AudioMixer::FromJson(f.bytes, f.path);
                               }});
}

}  // namespace engine
