/*
 * Turns slider values into mixer levels and keeps them across runs. Each setter drives its channel
 * if a mixer is assigned, then stores the slider value itself, not the decibels. Start can
 * therefore pass a stored value back through the same setter.
 */
#include "game/presentation/AudioMixerManager.h"

#include <cmath>

#include "game/common/Preferences.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

namespace {
constexpr const char* BGM_PARAMETER = "BGMVolume";
constexpr const char* SOUND_EFFECT_PARAMETER = "SoundEffectVolume";
}  // namespace

float AudioMixerManager::Gain(float volume) {
    // The two constants add up to 1, so a volume of 1 gives 10 ln(1) = 0 dB, exactly where the
    // linear branch begins; 1.4 then gives 6 dB.
    if (volume <= 1.0f)
        return 10.0f * std::log(volume * 0.99609375f + 0.00390625f);
    return (volume - 1.0f) * 15.0f;
}

float AudioMixerManager::ChannelLevel(float volume) {
    return volume <= 0.0f ? engine::AudioMixer::MIN_DB : Gain(volume);
}

void AudioMixerManager::SetBGMVolume(float volume) {
    if (audioMixer)
        audioMixer->SetFloat(BGM_PARAMETER, ChannelLevel(volume));
    SaveAndLoad::SaveSerialized(SaveAndLoad::BGM_VOLUME, volume);
}

void AudioMixerManager::SetSoundEffectVolume(float volume) {
    if (audioMixer)
        audioMixer->SetFloat(SOUND_EFFECT_PARAMETER, ChannelLevel(volume));
    SaveAndLoad::SaveSerialized(SaveAndLoad::SOUND_EFFECT_VOLUME, volume);
}

void AudioMixerManager::Start() {
    if (prefs::BGM_VOLUME.Has())
        SetBGMVolume(SaveAndLoad::LoadDeserializedValue<float>(SaveAndLoad::BGM_VOLUME));
    if (prefs::SOUND_EFFECT_VOLUME.Has())
        SetSoundEffectVolume(SaveAndLoad::LoadDeserializedValue<float>(SaveAndLoad::SOUND_EFFECT_VOLUME));
}

void AudioMixerManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("audioMixer", audioMixer);
}

}  // namespace game
