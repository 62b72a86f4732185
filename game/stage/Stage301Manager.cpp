/*
 * Runs a tutorial stage whose blink intro is optional. With an intro, the story starts when the
 * sequence numbered firstEventIndex ends; without one, OpenStage shows it directly. The story's
 * last line then locks the stage and brings up the guide 1 s after it is displayed.
 */
#include "game/stage/Stage301Manager.h"

#include "game/stage/ScriptManager.h"

namespace game {

void Stage301Manager::Reflect(engine::FieldVisitor& v) {
    StageManager::Reflect(v);
    v("scriptFileName", scriptFileName);
    v("guidePanel", guidePanel);
    v("introBlinkingManager", introBlinkingManager);
    v("firstEventIndex", firstEventIndex);
    v("loadingAnim", loadingAnim);
}

void Stage301Manager::Start() {
    OpenStage(loadingAnim, introBlinkingManager, FramerateMode::BALANCED, scriptFileName, true);
}

void Stage301Manager::AfterGameObjectBlinked(int eventIndex) {
    // Blink events count only when an intro is set, since without one the script is already
    // running and would be started twice. After the stage has ended the story stays off as well.
    if (eventIndex == firstEventIndex && introBlinkingManager && !stageEnded)
        EndBlinkIntro([this] { Scripts().StartDisplayingScript(scriptFileName, true, false); }, loadingAnim);
}

void Stage301Manager::AfterLastLineReached(std::string scriptFile) {
    if (scriptFile == scriptFileName)
        LockStage();
}

void Stage301Manager::AfterLastLineDisplayed(std::string scriptFile) {
    if (scriptFile == scriptFileName)
        WaitAndShowPanel(guidePanel, 1);
}

void Stage301Manager::AfterGoalAchieved() {
    Finish();
}

}  // namespace game
