/*
 * Adds a closing act to the stage 104 flow. The goal leads to the second script, the last line of
 * that script to the blink-off, and the end of blink sequence 1 to the finish.
 */
#include "game/stage/Stage106Manager.h"

#include "game/stage/BlinkingManager.h"

namespace game {

void Stage106Manager::Reflect(engine::FieldVisitor& v) {
    Stage104Manager::Reflect(v);
    v("secondScriptFileName", secondScriptFileName);
}

bool Stage106Manager::IsOwnScript(const std::string& scriptFile) const {
    // Counting the second script as own makes the inherited AfterLastLineReached lock the stage at
    // its end too.
    return Stage104Manager::IsOwnScript(scriptFile) || scriptFile == secondScriptFileName;
}

void Stage106Manager::AfterGoalAchieved() {
    EndAtGoal(secondScriptFileName, GetComponent<BlinkingManager>(), FramerateMode::BALANCED);
}

void Stage106Manager::AfterLastLineDisplayed(std::string scriptFile) {
    if (scriptFile != secondScriptFileName) {
        Stage104Manager::AfterLastLineDisplayed(scriptFile);
        return;
    }
    CloseStage(GetComponent<BlinkingManager>(), FramerateMode::BALANCED);
}

void Stage106Manager::AfterGameObjectBlinked(int eventIndex) {
    if (eventIndex == CLOSING_EVENT_INDEX)
        EndBlinkOutro();
}

}  // namespace game
