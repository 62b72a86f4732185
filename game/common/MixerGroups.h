#pragma once

namespace game {

// The game's one audio mixer and the groups every sound source is sent to, so that the two volume
// settings reach every sound: music through MUSIC_GROUP ("BGMVolume"), everything else through
// SOUND_EFFECT_GROUP ("SoundEffectVolume"), the glitch crackle through its own group under it.
inline constexpr const char* MAIN_AUDIO_MIXER = "Audio Mixers/Main Audio Mixer";
inline constexpr const char* MUSIC_GROUP = "Master/BGM";
inline constexpr const char* SOUND_EFFECT_GROUP = "Master/SFX";
inline constexpr const char* GLITCH_GROUP = "Master/SFX/Glitch";

}  // namespace game
