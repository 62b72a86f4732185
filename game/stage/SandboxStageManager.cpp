/*
 * Stands in as a stage controller that turns hook calls into log lines. The overrides build the
 * call as text and pass it through LogHook, which adds the common prefix. Two do more than log:
 * reaching the goal also changes the touch component, and SetOnEvent also runs the base class.
 */
#include "game/stage/SandboxStageManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/input/ScreenTouch.h"
#include "game/puzzle/Item.h"

namespace game {

void SandboxStageManager::Awake() {
    // As every stage controller does when it is created: the rate rests at 30 from the first frame.
    FrameRateRequests::Get(true);
    screenTouch_ = GetComponent<ScreenTouch>();
}

void SandboxStageManager::LogHook(const std::string& call) {
    engine::Log(HOOK_LOG_PREFIX + call);
}

void SandboxStageManager::AfterSingleGoalAchieved(int worldNum) {
    LogHook("AfterSingleGoalAchieved(" + std::to_string(worldNum) + ")");
}

void SandboxStageManager::AfterGoalAchieved() {
    LogHook("AfterGoalAchieved()");
    // The touch component is looked up in Awake on this same object; without one, the goal is just
    // logged.
    if (ScreenTouch* st = screenTouch_) {
        st->isTouchEnabled = false;
        st->isGameOver = true;
    }
}

void SandboxStageManager::AfterSingleLineDisplayed(std::string scriptFile, int lineIndex) {
    LogHook("AfterSingleLineDisplayed(" + scriptFile + ", " + std::to_string(lineIndex) + ")");
}

void SandboxStageManager::AfterLastLineReached(std::string scriptFile) {
    LogHook("AfterLastLineReached(" + scriptFile + ")");
}

void SandboxStageManager::AfterLastLineDisplayed(std::string scriptFile) {
    LogHook("AfterLastLineDisplayed(" + scriptFile + ")");
}

void SandboxStageManager::AfterItemDropped(Item* item) {
    // A null item is logged as "none", so the name is read from the item's object just when there
    // is one.
    LogHook("AfterItemDropped(" + (item ? item->gameObject()->name : std::string("none")) + ")");
}

void SandboxStageManager::AfterGameObjectBlinked(int eventIndex) {
    LogHook("AfterGameObjectBlinked(" + std::to_string(eventIndex) + ")");
}

void SandboxStageManager::SetOnEvent(bool isOnEvent) {
    // The base class must still get the change; an override that just logged it would cut the
    // event state off from StageManager.
    StageManager::SetOnEvent(isOnEvent);
    LogHook(std::string("SetOnEvent(") + (isOnEvent ? "true" : "false") + ")");
}

}  // namespace game
