#include "engine/platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <string>

#ifdef QV_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "engine/audio/SoftwareMixer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
#ifdef QV_HAVE_ALSA
// ALSA prints every failed probe ("ALSA lib confmisc.c:767:(parse_card) cannot find card '0'")
// straight to the terminal; SDL's error says what matters, once, in our own log line.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

void SilenceSoundLibraries() {
#ifdef QV_HAVE_ALSA
    snd_lib_error_set_handler(QuietAlsa);
#endif
}

// Runs on SDL's audio thread.
void MixInto(void*, Uint8* stream, int len) {
    SoftwareMixer::Get().Mix(reinterpret_cast<float*>(stream),
                             static_cast<size_t>(len) / (2 * sizeof(float)));
}
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    SilenceSoundLibraries();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Open(BLOCK_FRAMES))
        return;
    Log(std::string("Audio: no sound device (") + SDL_GetError() +
        "); the game runs silent on SDL's dummy driver");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        Open(SILENT_BLOCK_FRAMES);
}

bool SdlAudioDevice::Open(int blockFrames) {
    SDL_AudioSpec want{};
    want.freq = RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(blockFrames);
    want.callback = MixInto;
    SDL_AudioSpec have{};
    // No ALLOW_* flags: SDL converts to whatever the card takes, so the mixer keeps its own rate
    // and what already plays goes on.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0)
        return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_)
        SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
