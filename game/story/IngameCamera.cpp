/*
 * Gives the in-game camera's animation a set of named steps: glitches, fades, a sound, the white
 * panel and the switch to the first cut-scene. Reflect registers each step under a string, and
 * Start finds the EndingManager that SwitchToCutScene1 hands over to, so Start must run before
 * that step.
 */
#include "game/story/IngameCamera.h"

#include "game/common/SceneObjects.h"
#include "game/presentation/UICameraManager.h"
#include "game/story/EndingManager.h"

namespace game {

void IngameCamera::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("glitchTime", glitchTime);
    v("ambientNoiseASRC", ambientNoiseASRC);
    v("backgroundMusicASRC", backgroundMusicASRC);
    v("crackAnimArr", crackAnimArr);
    v("switchingASRC", switchingASRC);
    v("whitePanel", whitePanel);
    v("UICM", UICM);
    // These strings are how the steps are called, so renaming one means changing the animation
    // events that use it.
    v.Method("SwitchToCutScene1", [this] { SwitchToCutScene1(); });
    v.Method("DoGlitch1", [this] { DoGlitch(1.0f); });
    v.Method("DoGlitch2", [this] { DoGlitch(2.0f); });
    v.Method("DoGlitch3", [this] { DoGlitch(3.0f); });
    v.Method("FadeOut", [this] { FadeOut(); });
    v.Method("PlaySwitchingSound", [this] { PlaySwitchingSound(); });
    v.Method("CrackFadeOut", [this] { CrackFadeOut(); });
    v.Method("ActivateWhitePanel", [this] { ActivateWhitePanel(); });
}

void IngameCamera::Start() {
    endingManager = &RequireOn<EndingManager>("Ending Manager", *this);
    // A camera manager set in the scene is kept, and the one on this object is the fallback.
    if (!UICM)
        UICM = GetComponent<UICameraManager>();
}

void IngameCamera::SwitchToCutScene1() {
    endingManager->StartCutScene1();
}

void IngameCamera::DoGlitch(float intensity) {
    if (UICameraManager* cm = UICM)
        cm->ActivateGlitch(intensity, glitchTime, false);
}

void IngameCamera::FadeOut() {
    // Despite their names, these fields hold animators, so the sounds are faded by a trigger and
    // not stopped here.
    for (engine::Animator* anim : {ambientNoiseASRC.get(), backgroundMusicASRC.get()})
        if (anim)
            anim->SetTrigger("Fade-out");
}

void IngameCamera::PlaySwitchingSound() {
    if (engine::AudioSource* sound = switchingASRC)
        sound->Play();
}

void IngameCamera::CrackFadeOut() {
    for (engine::Animator* crack : crackAnimArr)
        if (crack)
            crack->SetTrigger("Fade-out");
}

void IngameCamera::ActivateWhitePanel() {
    if (engine::GameObject* white = whitePanel)
        white->SetActive(true);
}

}  // namespace game
