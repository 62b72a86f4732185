#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/BloomEffect.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/GlitchEffect.h"
#include "engine/render/NoiseEffect.h"

namespace game {

// Switches one camera's screen effects (glitch, bloom, grain and scratches, and the overlay blur
// of "Blur Camera"), runs timed and random glitches with their crackle, and obeys the player's
// screen-effect setting "ENABLE_SFX".
class UICameraManager : public engine::Behaviour {
public:
    static constexpr float RANDOM_GLITCH_MIN_WAIT_TIME = 1.0f;
    // Logged after the camera's path when it is created with a crackle but nothing to show.
    static constexpr const char* GLITCH_SOUND_WITHOUT_EFFECT = " has a glitch sound but no glitch effect";

    engine::Ref<engine::GlitchEffect> ge;
    engine::Ref<engine::BloomEffect> bloom;
    engine::Ref<engine::NoiseEffect> noise;
    engine::Ref<engine::BlurEffect> blur;
    bool isMainScene = false;
    bool enableSFX = true;
    bool enableBloom = false;
    bool enableNoise = false;
    bool enableGe = false;
    bool canRandomGlitch = true;
    std::shared_ptr<engine::AudioClip> glitchSound;
    engine::Ref<engine::AudioSource> asrc;

    // One glitch for `time` seconds. Story glitches (isRandom false) hold the frame rate at
    // BALANCED while they show. Overlapping glitches each switch the effect off at their own end.
    void ActivateGlitch(float intensity, float time, bool isRandom);
    // An endless loop: a pause of 1 s to maxWaitTime, then a glitch while canRandomGlitch.
    void RandomlyActivateGlitch(float intensity, float activeTime, float maxWaitTime);
    engine::Coroutine WaitAndActivateGlitch(float intensity, float activeTime, float maxWaitTime,
                                            bool isRandom);
    engine::Coroutine DeactivateGlitchDelayed(float time, bool isRandom);

    void EnableGlitch();
    void DisableGlitch();
    void EnableBloom();
    void DisableBloom();
    void EnableBlur();
    void DisableBlur();
    void EnableNoiseAndScratches();
    void DisableNoiseAndScratches();
    void EnableAllSFXs();
    void DisableAllSFXs();

    // The pixel-count ratio of the screen to 1080 x 1920, damped above 1 as (ratio + 4) / 5.
    static float EffectScale(int width, int height);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void StartGlitchSound();
    void ScaleEffectsToScreen();
};

}  // namespace game
