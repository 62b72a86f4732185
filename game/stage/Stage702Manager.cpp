/*
 * Runs a story stage that can switch into an event look and back. SetOnEvent swaps the script's
 * font style and the two colour managers and starts or stops the background sound, which is also
 * started after a script's last line.
 */
#include "game/stage/Stage702Manager.h"

#include "game/stage/ScriptManager.h"

namespace game {

namespace {
void SetActive(engine::GameObject* go, bool active) {
    if (go)
        go->SetActive(active);
}
}  // namespace

void Stage702Manager::Reflect(engine::FieldVisitor& v) {
    StageManager::Reflect(v);
    v("scriptFileName", scriptFileName);
    v("backgroundASRC", backgroundASRC);
    v("backgroundClip", backgroundClip);
    v("originalColorManager", originalColorManager);
    v("eduColorManager", eduColorManager);
    v("eventIndex", eventIndex);
}

void Stage702Manager::Start() {
    BeginStage();
    // Kept for SetOnEvent, which skips the script changes while this is not set.
    scriptManager = &Scripts();
    scriptManager->StartDisplayingScript(scriptFileName, true, false);
}

// The script name is ignored, so each script that displays its last line sets the clip and plays
// it again.
void Stage702Manager::AfterLastLineDisplayed(std::string) {
    if (engine::AudioSource* asrc = backgroundASRC) {
        asrc->clip = backgroundClip;
        asrc->Play();
    }
}

// Acts only on a change: repeating the current value touches neither the fonts nor the sound. For
// example, true twice in a row starts the sound once.
void Stage702Manager::SetOnEvent(bool value) {
    ScriptManager* sm = scriptManager;
    if (!onEvent && value) {
        if (sm) {
            sm->useNormalPrefix = false;
            sm->ChangeFontStyle(engine::FontStyle::ITALIC);
        }
        // One colour manager goes off before the other comes on, in both directions, so the switch
        // never has the two active together.
        SetActive(originalColorManager, false);
        SetActive(eduColorManager, true);
        if (engine::AudioSource* asrc = backgroundASRC)
            asrc->Play();
    } else if (onEvent && !value) {
        if (sm)
            sm->ChangeFontStyle(engine::FontStyle::NORMAL);
        SetActive(eduColorManager, false);
        SetActive(originalColorManager, true);
        if (engine::AudioSource* asrc = backgroundASRC)
            asrc->Stop();
    }
    onEvent = value;
}

void Stage702Manager::AfterGoalAchieved() {
    Finish();
}

}  // namespace game
