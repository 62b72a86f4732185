/*
 * Moves a stage from its intro through its scripts to its outro, one callback at a time. Start
 * opens the stage, and each later step waits for a blink event, a script's end or the goal. The
 * event indexes and script names set in the scene decide which step a callback belongs to.
 */
#include "game/stage/BlinkingStageManager.h"

#include "game/stage/ScriptManager.h"

namespace game {

void BlinkingStageManager::Reflect(engine::FieldVisitor& v) {
    StageManager::Reflect(v);
    v("firstScriptFileName", firstScriptFileName);
    v("secondScriptFileName", secondScriptFileName);
    v("introBlinkingManager", introBlinkingManager);
    v("outroBlinkingManager", outroBlinkingManager);
    v("firstEventIndex", firstEventIndex);
    v("secondEventIndex", secondEventIndex);
    v("loadingAnim", loadingAnim);
    v("guidePanel", guidePanel);
}

void BlinkingStageManager::Start() {
    OpenStage(loadingAnim, introBlinkingManager, FramerateMode::SMOOTH, firstScriptFileName, false);
}

void BlinkingStageManager::AfterGameObjectBlinked(int eventIndex) {
    if (eventIndex == firstEventIndex && introBlinkingManager && !stageEnded) {
        EndBlinkIntro([this] { Scripts().StartDisplayingScript(firstScriptFileName, true, false); },
                      loadingAnim);
    } else if (eventIndex == secondEventIndex && outroBlinkingManager) {
        EndBlinkOutro();
    }
}

void BlinkingStageManager::AfterGoalAchieved() {
    EndAtGoal(secondScriptFileName, outroBlinkingManager, FramerateMode::SMOOTH);
}

void BlinkingStageManager::AfterLastLineReached(std::string scriptFile) {
    // The opening script locks the stage only when a guide panel follows it. The empty-name test
    // keeps an unset second script from matching an empty script name.
    if ((scriptFile == firstScriptFileName && guidePanel) ||
        (!secondScriptFileName.empty() && scriptFile == secondScriptFileName))
        LockStage();
}

// Takes the follow-up step for the scripts that AfterLastLineReached locks on; stageEnded tells
// the opening from the closing.
void BlinkingStageManager::AfterLastLineDisplayed(std::string scriptFile) {
    if (scriptFile == firstScriptFileName && guidePanel && !stageEnded) {
        WaitAndShowPanel(guidePanel, 1);
    } else if (!secondScriptFileName.empty() && scriptFile == secondScriptFileName && stageEnded) {
        CloseStage(outroBlinkingManager, FramerateMode::SMOOTH);
    }
}

}  // namespace game
