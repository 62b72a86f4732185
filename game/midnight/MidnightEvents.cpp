/*
 * Turns the moments a midnight scene reports into changes of mood: panels that appear and fade, a
 * rage of mist, camera and heartbeat, or a cut to a memory. The event scripts get TriggerEvent
 * calls, drop the triggers that don't concern them, and most compare triggerCount with the count
 * they act at. Day 5 instead acts on a flagged group: its event cuts to the memory, and the
 * memory's own script cuts back. The trailer class stands apart and only sets the language before
 * its scene is shown.
 */
#include "game/midnight/MidnightEvents.h"

#include "engine/core/GameObject.h"
#include "engine/render/GlitchEffect.h"
#include "game/common/SceneNames.h"
#include "game/progress/SaveAndLoad.h"
#include "game/story/HeartbeatSound.h"
#include "game/ui/UITextManager.h"

namespace game {

namespace {

// The node's own Animator does the fading; a missing node or Animator is passed over, and the node
// is not deactivated here.
void FadeOut(engine::GameObject* node) {
    if (!node)
        return;
    if (auto* anim = node->GetComponent<engine::Animator>())
        anim->SetTrigger("Fade-out");
}

void SetGlitch(engine::Camera* camera, bool on) {
    if (!camera)
        return;
    if (auto* glitch = camera->GetComponent<engine::GlitchEffect>())
        glitch->SetEnabled(on);
}

}  // namespace

void StageM03Event::Reflect(engine::FieldVisitor& v) {
    MidnightEvent::Reflect(v);
    v("panel", panel);
}

void StageM03Event::TriggerEvent(MidnightEventTrigger trigger, bool) {
    // triggerCount is a state here: 0 waiting, 1 shown, 2 done. A group of three words sends three
    // start notices, but only the first finds 0, and groups after the first change nothing.
    if (trigger == MidnightEventTrigger::INTERACTABLE_START && triggerCount == 0) {
        panel->SetActive(true);
        triggerCount = 1;
    } else if (trigger == MidnightEventTrigger::INTERACTABLE_END && triggerCount == 1) {
        FadeOut(panel);
        triggerCount = 2;
    }
}

void MidnightRage::Reflect(engine::FieldVisitor& v) {
    MidnightEvent::Reflect(v);
    v("mistRageColor", mistRageColor);
    v("mist", mist);
    v("heartbeat", heartbeat);
}

void MidnightRage::Start() {
    if (engine::GameObject* camera = engine::GameObject::Find(MIDNIGHT_CAMERA))
        midnightCameraAnim_ = camera->GetComponent<engine::Animator>();
}

// Mist, camera and heartbeat are independent: a scene that lacks one still gets the others.
void MidnightRage::Rage() {
    if (mist)
        mist->main.startColor = mistRageColor;
    if (midnightCameraAnim_)
        midnightCameraAnim_->SetTrigger("Rage");
    if (heartbeat)
        heartbeat->SetActive(true);
}

void StageM04Event::TriggerEvent(MidnightEventTrigger trigger, bool) {
    if (trigger != MidnightEventTrigger::ZOOMIN_START)
        return;
    // Compared before the increment, so with RAGE_AT at 5 the notices that find 0 to 4 pass and
    // the sixth brings the rage, once.
    if (triggerCount == RAGE_AT)
        Rage();
    ++triggerCount;
}

void StageM08Event::Start() {
    MidnightRage::Start();
    // Kept before any rage can overwrite startColor, since the calm has to put this colour back.
    if (mist)
        mistOriginalColor_ = mist->main.startColor;
}

void StageM08Event::TriggerEvent(MidnightEventTrigger trigger, bool) {
    // Appearing and wiped panels share one count: three panels shown and two wiped make five
    // notices, and the fifth finds triggerCount at 4 and starts the rage.
    if (trigger != MidnightEventTrigger::WIPEABLE_START && trigger != MidnightEventTrigger::WIPEABLE_WIPED)
        return;
    if (triggerCount == RAGE_AT) {
        Rage();
    } else if (triggerCount == CALM_AT) {
        if (mist)
            mist->main.startColor = mistOriginalColor_;
        if (midnightCameraAnim_)
            midnightCameraAnim_->SetTrigger("Calm");
        // The heartbeat in use may be another scene's, kept across the change.
        if (HeartbeatSound* beat = HeartbeatSound::Current())
            beat->FadeOut();
    }
    ++triggerCount;
}

void StageM05Event::Reflect(engine::FieldVisitor& v) {
    MidnightEvent::Reflect(v);
    v("memory", memory);
    v("mainCam", mainCam);
    // Must stay the same string that TriggerEvent passes to Invoke.
    v.Method("CameraEvent", [this] { CameraEvent(); });
}

void StageM05Event::TriggerEvent(MidnightEventTrigger trigger, bool isTrigger) {
    if (trigger != MidnightEventTrigger::INTERACTABLE_END || !isTrigger)
        return;
    // The glitch runs for half a second before CameraEvent swaps the view, so it covers the cut.
    SetGlitch(mainCam, true);
    Invoke("CameraEvent", 0.5f);
}

void StageM05Event::CameraEvent() {
    memory->SetActive(true);
    mainCam->SetEnabled(false);
}

void StageM05Memory::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("mainCam", mainCam);
    v("memory", memory);
    v.Method("SwitchCamera", [this] { SwitchCamera(); });
    v.Method("GlitchOffMainCamera", [this] { GlitchOffMainCamera(); });
}

void StageM05Memory::SwitchCamera() {
    mainCam->SetEnabled(true);
    // The main camera comes back still glitching and is cleared 0.2 seconds later, which mirrors
    // the way into the memory.
    Invoke("GlitchOffMainCamera", 0.2f);
    memory->SetActive(false);
}

void StageM05Memory::GlitchOffMainCamera() {
    SetGlitch(mainCam, false);
}

void StageM06Event::Reflect(engine::FieldVisitor& v) {
    MidnightEvent::Reflect(v);
    v("panel", panel);
}

void StageM06Event::TriggerEvent(MidnightEventTrigger trigger, bool) {
    if (trigger == MidnightEventTrigger::WIPEABLE_START) {
        if (triggerCount == SHOW_AT)
            panel->SetActive(true);
        ++triggerCount;
    } else if (trigger == MidnightEventTrigger::WIPEABLE_WIPED && !isClosed) {
        FadeOut(panel);
        // Later wipes find this set and don't fire the fade trigger again.
        isClosed = true;
    }
}

void Trailer06MidnightManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("midnightParent", midnightParent);
    v("uiParent", uiParent);
    v.Method("SelectEnglish", [this] { SelectLanguage(0); });
    v.Method("SelectKorean", [this] { SelectLanguage(1); });
}

void Trailer06MidnightManager::SelectLanguage(int lang) {
    // Any value but 1 selects English. The language is set before midnightParent is activated, so
    // what starts under it finds the choice made.
    UITextManager::ChangeLocalization(lang == 1 ? SaveAndLoad::LOCALIZATION_KOR
                                                : SaveAndLoad::LOCALIZATION_ENG);
    uiParent->SetActive(false);
    midnightParent->SetActive(true);
}

}  // namespace game
