/*
 * Runs a plain story stage that may post one notice about the power-saving mode after the story. A
 * stored preference, kept across runs, records that the advice is settled, either because it was
 * given or because the mode was already on.
 */
#include "game/stage/Stage203Manager.h"

#include "engine/prefs/Prefs.h"
#include "game/common/Notices.h"
#include "game/presentation/OptimizationManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/stage/ScriptManager.h"

namespace game {

namespace {
// The mode counts as on at 0, so the value must not be tested as a boolean.
constexpr int OPT_MODE_ON = 0;
const std::string ADVICE_NOTICE_KEY = "RECOMMEND_OPT_MODE";
}  // namespace

void Stage203Manager::Reflect(engine::FieldVisitor& v) {
    StageManager::Reflect(v);
    v("firstScriptFileName", firstScriptFileName);
}

void Stage203Manager::Start() {
    BeginStage();
    Scripts().StartDisplayingScript(firstScriptFileName, true, false);
}

void Stage203Manager::AfterLastLineDisplayed(std::string scriptFile) {
    // Checked before the script name, so the last line of any script, hints included, can settle
    // the advice while the mode is on.
    if (OptimizationManager::GetInstance(false)->GetCurOptMode() == OPT_MODE_ON) {
        // Already saving power: nothing to advise, ever.
        engine::Prefs::SetInt(SaveAndLoad::OPT_MODE_RECOMMENDED, 1);
        return;
    }
    // A preference that was never written reads as 0, meaning not yet advised.
    if (scriptFile != firstScriptFileName || engine::Prefs::GetInt(SaveAndLoad::OPT_MODE_RECOMMENDED, 0) != 0)
        return;
    engine::Prefs::SetInt(SaveAndLoad::OPT_MODE_RECOMMENDED, 1);
    Notices::Get().Notify(CloudNotificationType::NEGATIVE, ADVICE_NOTICE_KEY,
                          CloudNotificationLength::LONGER);
}

void Stage203Manager::AfterGoalAchieved() {
    Finish();
}

}  // namespace game
