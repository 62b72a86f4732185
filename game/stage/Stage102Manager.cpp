/*
 * Runs a tutorial stage from script and drop callbacks. When the last line of the stage's own
 * script is reached, input is locked; once it is displayed, the first guide is due 1 s later.
 * Scripts with another name, such as hints, pass through without effect. Subclasses change the
 * flow through LockForGuide and OpensSecondGuide.
 */
#include "game/stage/Stage102Manager.h"

#include "game/input/ScreenTouch.h"
#include "game/puzzle/Item.h"
#include "game/stage/ScriptManager.h"

namespace game {

void Stage102Manager::Reflect(engine::FieldVisitor& v) {
    StageManager::Reflect(v);
    v("scriptFileName", scriptFileName);
    v("firstGuidePanel", firstGuidePanel);
    v("secondGuidePanel", secondGuidePanel);
    v("scriptText", scriptText);
    v("isFirstDropped", isFirstDropped);
}

void Stage102Manager::Start() {
    BeginStage();
    Scripts().StartDisplayingScript(scriptFileName, false, false);
}

void Stage102Manager::LockForGuide() {
    LockStage();
}

bool Stage102Manager::OpensSecondGuide(const Item&) const {
    return true;
}

void Stage102Manager::AfterGoalAchieved() {
    Finish();
}

void Stage102Manager::AfterLastLineReached(std::string scriptFile) {
    if (scriptFile == scriptFileName)
        LockForGuide();
}

void Stage102Manager::AfterLastLineDisplayed(std::string scriptFile) {
    if (scriptFile == scriptFileName)
        WaitAndShowPanel(firstGuidePanel, 1);
}

void Stage102Manager::AfterItemDropped(Item* item) {
    // A drop that does not qualify leaves before isFirstDropped is cleared, so a later qualifying
    // one still opens the guide.
    if (!item || !OpensSecondGuide(*item))
        return;
    if (isFirstDropped) {
        // Locks now, so nothing can be moved during the half second before the panel.
        LockForGuide();
        WaitAndShowPanel(secondGuidePanel, 0.5f);
    }
    isFirstDropped = false;
}

}  // namespace game
