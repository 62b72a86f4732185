/*
 * Runs a stage from an optional blink intro through a first script with event lines to the goal, a
 * second script and an optional outro. Blinks report back through AfterGameObjectBlinked, where
 * the event index tells intro from outro; script hooks compare the file name instead.
 */
#include "game/stage/Stage802Manager.h"

#include "game/stage/ScriptManager.h"
#include "game/stage/Stage802Event.h"

namespace game {

void Stage802Manager::Reflect(engine::FieldVisitor& v) {
    StageManager::Reflect(v);
    v("firstScriptFileName", firstScriptFileName);
    v("secondScriptFileName", secondScriptFileName);
    v("introBlinkingManager", introBlinkingManager);
    v("outroBlinkingManager", outroBlinkingManager);
    v("firstEventIndex", firstEventIndex);
    v("secondEventIndex", secondEventIndex);
    v("loadingAnim", loadingAnim);
    v("stage802Event", stage802Event);
}

void Stage802Manager::SetImageRaycast(bool raycastTarget) {
    SetImagesTakeTouches(raycastTarget);
}

void Stage802Manager::Start() {
    OpenStage(loadingAnim, introBlinkingManager, std::nullopt, firstScriptFileName, false);
}

void Stage802Manager::AfterGameObjectBlinked(int eventIndex) {
    // With stageEnded set, an intro that finishes late does not start the first script.
    if (eventIndex == firstEventIndex && introBlinkingManager && !stageEnded)
        EndBlinkIntro([this] { Scripts().StartDisplayingScript(firstScriptFileName, true, false); },
                      loadingAnim);
    else if (eventIndex == secondEventIndex && outroBlinkingManager)
        EndBlinkOutro();
}

void Stage802Manager::AfterSingleLineDisplayed(std::string scriptFile, int) {
    // The count is passed on before it grows, so the first four event lines show memories 0, 1, 2
    // and 3. On the fifth the count is 4 and nothing changes.
    if (!onEvent || scriptFile != firstScriptFileName || eventTriggerCount >= MEMORY_COUNT)
        return;
    if (Stage802Event* memories = stage802Event)
        memories->MemoryOn(eventTriggerCount);
    ++eventTriggerCount;
}

void Stage802Manager::AfterLastLineReached(std::string scriptFile) {
    if (scriptFile != firstScriptFileName)
        return;
    // This animator is taken from the event component's own object, not from its eventAnim field.
    if (Stage802Event* memories = stage802Event)
        if (auto* anim = memories->gameObject()->GetComponent<engine::Animator>())
            anim->SetEnabled(false);
}

void Stage802Manager::AfterLastLineDisplayed(std::string scriptFile) {
    if (!secondScriptFileName.empty() && scriptFile == secondScriptFileName && stageEnded)
        CloseStage(outroBlinkingManager, std::nullopt);
}

void Stage802Manager::AfterGoalAchieved() {
    EndAtGoal(secondScriptFileName, outroBlinkingManager, std::nullopt);
}

}  // namespace game
