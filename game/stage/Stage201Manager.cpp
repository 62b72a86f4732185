/*
 * Opens the stage with a blink intro and starts the story when sequence 1 ends. Without a
 * BlinkingManager on the object, OpenStage shows the script directly.
 */
#include "game/stage/Stage201Manager.h"

#include "game/stage/ScriptManager.h"

namespace game {

void Stage201Manager::Reflect(engine::FieldVisitor& v) {
    StageManager::Reflect(v);
    v("scriptFileName", scriptFileName);
    v("loadingAnim", loadingAnim);
}

void Stage201Manager::Start() {
    OpenStage(loadingAnim, GetComponent<BlinkingManager>(), FramerateMode::BALANCED, scriptFileName, false);
}

void Stage201Manager::AfterGameObjectBlinked(int eventIndex) {
    // A stage that has already ended must not start its story when the intro reports late.
    if (eventIndex == OPENING_EVENT_INDEX && !stageEnded)
        EndBlinkIntro([this] { Scripts().StartDisplayingScript(scriptFileName, true, false); }, loadingAnim);
}

void Stage201Manager::AfterGoalAchieved() {
    Finish();
}

}  // namespace game
