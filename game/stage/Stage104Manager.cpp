/*
 * Runs a stage with a single guide: the story script starts, its last line locks the stage, and
 * the guide follows 1 s after that line is displayed.
 */
#include "game/stage/Stage104Manager.h"

#include "game/stage/ScriptManager.h"

namespace game {

void Stage104Manager::Reflect(engine::FieldVisitor& v) {
    StageManager::Reflect(v);
    v("scriptFileName", scriptFileName);
    v("guidePanel", guidePanel);
    v("scriptText", scriptText);
}

void Stage104Manager::Start() {
    BeginStage();
    Scripts().StartDisplayingScript(scriptFileName, true, true);
}

bool Stage104Manager::IsOwnScript(const std::string& scriptFile) const {
    return scriptFile == scriptFileName;
}

void Stage104Manager::AfterGoalAchieved() {
    Finish();
}

void Stage104Manager::AfterLastLineReached(std::string scriptFile) {
    if (IsOwnScript(scriptFile))
        LockStage();
}

void Stage104Manager::AfterLastLineDisplayed(std::string scriptFile) {
    // Compares with scriptFileName and not through IsOwnScript: a subclass may count further
    // scripts as its own for the lock, and those must not open the guide again.
    if (scriptFile == scriptFileName)
        WaitAndShowPanel(guidePanel, 1);
}

}  // namespace game
