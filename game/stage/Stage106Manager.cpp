#include "game/stage/Stage106Manager.h"

#include "game/stage/BlinkingManager.h"

namespace game {

void Stage106Manager::Reflect(engine::FieldVisitor& v) {
    Stage104Manager::Reflect(v);
    v("secondScriptFileName", secondScriptFileName);
}

bool Stage106Manager::IsOwnScript(const std::string& scriptFile) const {
    return Stage104Manager::IsOwnScript(scriptFile) || scriptFile == secondScriptFileName;
}

void Stage106Manager::AfterGoalAchieved() {
    if (FreezeStage())
        StageManager::WaitAndDisplayScript(secondScriptFileName, 1, false);
}

void Stage106Manager::AfterLastLineDisplayed(std::string scriptFile) {
    if (scriptFile != secondScriptFileName) {
        Stage104Manager::AfterLastLineDisplayed(scriptFile);
        return;
    }
    FreezeStage();
    if (auto* blinks = GetComponent<BlinkingManager>())
        StartBlinkOutro(*blinks, FramerateMode::BALANCED);
    else
        FinishStage();
}

void Stage106Manager::AfterGameObjectBlinked(int eventIndex) {
    if (eventIndex != CLOSING_EVENT_INDEX || !stageEnded)
        return;
    LowerBlinkFramerate();
    FinishStage();
}

}  // namespace game
