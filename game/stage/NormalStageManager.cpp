/*
 * Runs a stage with one opening script: Start notes the time, finds the shelf and starts the
 * script, and reaching the goal freezes and then finishes the stage.
 */
#include "game/stage/NormalStageManager.h"

#include "engine/core/Time.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/shelf/ItemShelf.h"
#include "game/stage/ScriptManager.h"

namespace game {

void NormalStageManager::Reflect(engine::FieldVisitor& v) {
    StageManager::Reflect(v);
    v("scriptFileName", scriptFileName);
}

void NormalStageManager::Start() {
    startTime = static_cast<float>(engine::Time::time);
    itemShelf = &RequireOn<ItemShelf>(ITEM_SHELF, *this);
    RequireOn<ScriptManager>(GAME_MANAGER, *this).StartDisplayingScript(scriptFileName, true, false);
}

void NormalStageManager::AfterGoalAchieved() {
    // FinishStage depends on FreezeStage returning true; when it returns false, nothing more
    // happens here.
    if (FreezeStage())
        FinishStage();
}

}  // namespace game
