/*
 * Shows the stored volume on the slider, then passes later moves to the mixer manager until the
 * object is destroyed.
 */
#include "game/presentation/VolumeSlider.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

void VolumeSlider::Start() {
    if (!slider)
        slider = GetComponent<engine::Slider>();
    if (!slider || !audioMixerManager)
        return;
    const std::string& key = music ? SaveAndLoad::BGM_VOLUME : SaveAndLoad::SOUND_EFFECT_VOLUME;
    // Set without notifying, so showing the stored value does not count as a move by the player.
    slider->SetValueWithoutNotify(engine::Prefs::HasKey(key) ? SaveAndLoad::LoadDeserializedValue<float>(key)
                                                             : 1.0f);
    listener_ = slider->onValueChanged.AddListener([this](float volume) {
        // The channel is read at each move, whereas the stored key was chosen once at start.
        if (music)
            audioMixerManager->SetBGMVolume(volume);
        else
            audioMixerManager->SetSoundEffectVolume(volume);
    });
}

void VolumeSlider::OnDestroy() {
    // The listener captures this object, so it must be removed before a slider that outlives it
    // can call it.
    if (slider)
        slider->onValueChanged.RemoveListener(listener_);
}

void VolumeSlider::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("audioMixerManager", audioMixerManager);
    v("slider", slider);
    v("music", music);
}

}  // namespace game
