/*
 * Controls a camera's screen effects under one player setting. Awake collects the effects, starts
 * the muted crackle, remembers which effects were authored on, applies the stored setting and then
 * scales strengths to the screen. Afterwards enableSFX gates every switch-on, while switching off
 * is open at all times. Glitches run as coroutines that end themselves after their time.
 */
#include "game/presentation/UICameraManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/VignetteEffect.h"
#include "engine/resources/Resources.h"
#include "game/common/FrameRateRequests.h"
#include "game/common/ReferenceScreen.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

namespace {
constexpr const char* MIXER_PATH = "Audio Mixers/Main Audio Mixer";
constexpr const char* GLITCH_GROUP = "Glitch";

template <typename E>
void SwitchOn(E* effect, bool allowed) {
    if (effect && allowed)
        effect->SetEnabled(true);
}
template <typename E>
void SwitchOff(E* effect) {
    if (effect && effect->enabled())
        effect->SetEnabled(false);
}
template <typename E>
bool IsOn(E* effect) {
    return effect && effect->enabled();
}
}  // namespace

void UICameraManager::Awake() {
    ge = GetComponent<engine::GlitchEffect>();
    bloom = GetComponent<engine::BloomEffect>();
    noise = GetComponent<engine::NoiseEffect>();
    // The blur sits on another object, found by name. Without it the reference stays null and the
    // blur switches do nothing.
    engine::GameObject* blurCamera = engine::GameObject::Find("Blur Camera");
    blur = blurCamera ? blurCamera->GetComponent<engine::BlurEffect>() : nullptr;

    if (glitchSound)
        StartGlitchSound();
    if (glitchSound && !ge)
        engine::Log("UICameraManager of " + gameObject()->path() + GLITCH_SOUND_WITHOUT_EFFECT);

    // The authored states must be recorded before DisableAllSFXs can switch the effects off, or
    // EnableAllSFXs would have nothing to restore.
    enableGe = IsOn(ge.get());
    enableBloom = IsOn(bloom.get());
    enableNoise = IsOn(noise.get());

    // Any stored text other than exactly "true" turns the effects off.
    if (SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::ENABLE_SFX) != "true")
        DisableAllSFXs();
    else
        enableSFX = true;

    ScaleEffectsToScreen();
}

void UICameraManager::StartGlitchSound() {
    asrc = GetComponent<engine::AudioSource>();
    if (!asrc)
        asrc = gameObject()->AddComponent<engine::AudioSource>();
    asrc->clip = glitchSound;
    // The loop plays silently from the start; a glitch only lifts the mute, so the crackle comes
    // in wherever the loop has got to.
    asrc->mute = true;
    asrc->loop = true;
    asrc->Play();
    // Without the mixer or a matching group the source keeps the output it had.
    if (auto mixer = engine::Resources::Load<engine::AudioMixer>(MIXER_PATH)) {
        auto groups = mixer->FindMatchingGroups(GLITCH_GROUP);
        if (!groups.empty())
            asrc->outputAudioMixerGroup = groups.front();
    }
}

float UICameraManager::EffectScale(int width, int height) {
    float ratio = ScreenRatios::AreaRatio(width, height);
    // Above the reference only a fifth of the excess counts: 2160 x 3840 has ratio 4, giving (4 +
    // 4) / 5 = 1.6. Both branches meet at 1, so the strength doesn't jump there.
    return ratio > 1.0f ? (ratio + 4.0f) / 5.0f : ratio;
}

// Multiplies the effects' authored values in place, so a second call would compound the scaling;
// Awake calls it once.
void UICameraManager::ScaleEffectsToScreen() {
    float ratio = EffectScale(engine::Screen::width, engine::Screen::height);
    if (ratio == 1.0f)
        return;
    if (auto* vignette = GetComponent<engine::VignetteEffect>()) {
        vignette->blurSpread *= ratio;
        vignette->chromaticAberration *= ratio;
    }
    if (bloom)
        bloom->intensity *= ratio;
    if (noise) {
        // Grain takes half of the remaining change: a ratio of 1.6 becomes 1.3.
        noise->grainIntensityMax *= (ratio + 1.0f) / 2.0f;
        noise->grainSize *= (ratio + 1.0f) / 2.0f;
    }
}

void UICameraManager::ActivateGlitch(float intensity, float time, bool isRandom) {
    if (!enableSFX)
        return;
    if (asrc)
        asrc->mute = false;
    if (!ge)
        return;
    ge->intensity = intensity;
    ge->SetEnabled(true);
    // The end is left to a coroutine, so this call returns while the glitch is still showing.
    StartCoroutine(DeactivateGlitchDelayed(time, isRandom));
}

engine::Coroutine UICameraManager::DeactivateGlitchDelayed(float time, bool isRandom) {
    // A story glitch raises the rate while it shows (random ones ask for nothing); the sequence
    // holds the raise, so a glitch cut short by its camera's end is lowered too.
    FrameRateRaise glitchRate;
    if (!isRandom)
        glitchRate.Raise(FramerateMode::BALANCED);
    co_await engine::WaitForSeconds(time);
    // Both references are tested again here, as they may have changed during the wait.
    if (ge) {
        glitchRate.Lower();
        ge->SetEnabled(false);
    }
    if (asrc)
        asrc->mute = true;
}

void UICameraManager::RandomlyActivateGlitch(float intensity, float activeTime, float maxWaitTime) {
    StartCoroutine(WaitAndActivateGlitch(intensity, activeTime, maxWaitTime, true));
}

engine::Coroutine UICameraManager::WaitAndActivateGlitch(float intensity, float activeTime, float maxWaitTime,
                                                         bool isRandom) {
    // The glitch runs in its own coroutine, so the next pause starts at once, and an activeTime
    // longer than that pause makes glitches overlap. Clearing canRandomGlitch skips glitches but
    // keeps the loop going, so setting it again resumes them.
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Range(RANDOM_GLITCH_MIN_WAIT_TIME, maxWaitTime));
        if (canRandomGlitch)
            ActivateGlitch(intensity, activeTime, isRandom);
    }
}

void UICameraManager::EnableGlitch() {
    SwitchOn(ge.get(), enableSFX);
}
void UICameraManager::DisableGlitch() {
    SwitchOff(ge.get());
}
void UICameraManager::EnableBloom() {
    SwitchOn(bloom.get(), enableSFX);
}
void UICameraManager::DisableBloom() {
    SwitchOff(bloom.get());
}
void UICameraManager::EnableBlur() {
    SwitchOn(blur.get(), enableSFX);
}
void UICameraManager::DisableBlur() {
    SwitchOff(blur.get());
}
void UICameraManager::EnableNoiseAndScratches() {
    SwitchOn(noise.get(), enableSFX);
}
void UICameraManager::DisableNoiseAndScratches() {
    SwitchOff(noise.get());
}

// Clearing enableSFX makes later Enable calls do nothing until EnableAllSFXs. The recorded
// enableGe, enableBloom and enableNoise stay untouched for that return.
void UICameraManager::DisableAllSFXs() {
    DisableGlitch();
    DisableBloom();
    DisableBlur();
    DisableNoiseAndScratches();
    enableSFX = false;
}

void UICameraManager::EnableAllSFXs() {
    // Set first, because the Enable methods below pass this flag to SwitchOn and would be refused
    // otherwise.
    enableSFX = true;
    if (enableBloom)
        EnableBloom();
    if (enableNoise)
        EnableNoiseAndScratches();
    if (enableGe)
        EnableGlitch();
    // The blur has no recorded state: it comes back in every scene not marked as the main one.
    if (!isMainScene)
        EnableBlur();
}

void UICameraManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("isMainScene", isMainScene);
    v("canRandomGlitch", canRandomGlitch);
    v("glitchSound", glitchSound);
    // The switches are published by name, each calling the method of this instance.
    v.Method("EnableGlitch", [this] { EnableGlitch(); });
    v.Method("DisableGlitch", [this] { DisableGlitch(); });
    v.Method("EnableBloom", [this] { EnableBloom(); });
    v.Method("DisableBloom", [this] { DisableBloom(); });
    v.Method("EnableBlur", [this] { EnableBlur(); });
    v.Method("DisableBlur", [this] { DisableBlur(); });
    v.Method("EnableNoiseAndScratches", [this] { EnableNoiseAndScratches(); });
    v.Method("DisableNoiseAndScratches", [this] { DisableNoiseAndScratches(); });
    // The glitch of a reached goal, for buttons of the showcase scenes.
    v.Method("ActivateStoryGlitch", [this] { ActivateGlitch(2.0f, 1.0f, false); });
}

}  // namespace game
