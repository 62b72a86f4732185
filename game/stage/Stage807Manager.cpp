/*
 * Plays one script over a stage that Start has locked, and cracks the picture step by step as the
 * script goes on. The base's onEvent decides whether a line counts, eventCount picks the crack,
 * and the end of the script adds the third one with a camera trigger.
 */
#include "game/stage/Stage807Manager.h"

#include "engine/core/Time.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/input/ScreenTouch.h"
#include "game/presentation/OptimizationManager.h"
#include "game/presentation/UICameraManager.h"
#include "game/shelf/ItemShelf.h"
#include "game/stage/ScriptManager.h"

namespace game {

void Stage807Manager::Reflect(engine::FieldVisitor& v) {
    StageManager::Reflect(v);
    v("scriptFileName", scriptFileName);
    v("crack1", crack1);
    v("crack2", crack2);
    v("crack3", crack3);
    v("ingameCameraAnim", ingameCameraAnim);
}

void Stage807Manager::Start() {
    startTime = static_cast<float>(engine::Time::time);
    itemShelf = &RequireOn<ItemShelf>(ITEM_SHELF, *this);
    scriptManager = &RequireOn<ScriptManager>(GAME_MANAGER, *this);
    scriptManager->StartDisplayingScript(scriptFileName, false, false);
    if (ScreenTouch* st = screenTouch)
        st->isTouchEnabled = false;
    SetButtonInteractable(false);
    // SetButtonInteractable(false) also clears canOpenHomePanel, so the flag has to be set after
    // that call or it would be lost.
    canOpenHomePanel = true;
    SetImagesTakeTouches(false);
}

void Stage807Manager::Crack(engine::GameObject* crack) {
    if (UICameraManager* cm = UICM)
        cm->ActivateGlitch(CRACK_GLITCH_INTENSITY, CRACK_GLITCH_TIME, false);
    if (crack)
        crack->SetActive(true);
}

void Stage807Manager::AfterSingleLineDisplayed(std::string /*scriptFile*/, int /*lineIndex*/) {
    if (!onEvent)
        return;
    // Lines outside an event block do not count. From the third event line on the count still
    // grows, but no crack follows from it.
    ++eventCount;
    if (eventCount == 1)
        Crack(crack1);
    else if (eventCount == 2)
        Crack(crack2);
}

void Stage807Manager::AfterLastLineDisplayed(std::string /*scriptFile*/) {
    // Raised here and lowered by the next scene's reset.
    OptimizationManager::GetInstance(false)->ChangeFramerate(FramerateMode::BALANCED, -1, true);
    Crack(crack3);
    if (engine::Animator* camera = ingameCameraAnim)
        camera->SetTrigger("Brighten");
}

}  // namespace game
